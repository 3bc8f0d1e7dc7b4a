#pragma once
// LevelChoice: the arithmetic that maps an endless level number, or a day of the daily challenge, to a row of a
// finite level list. Past the list's end, play loops over its later part, from a row chosen by the level-list
// pattern. A loop start beyond the list counts as 1, and so does a level below 1, so every list of at least one
// row gives a row. Misuse: an empty list (there is no row to give; the callers refuse it first).
namespace Game::LevelChoice {

// The 1-based row at which the endless sequence resumes under a level-list pattern ("lvptn" as a number).
int LoopStart(int pattern);

// The 1-based row played at a player level, for a list of listLength rows.
int LoadedLevel(int playerLevel, int listLength, int loopStart);

// The 0-based row of a daily-challenge day, from the month's 1-based first row.
int DailyChallengeIndex(int startLevel, int day, int listLength);

} // namespace Game::LevelChoice
