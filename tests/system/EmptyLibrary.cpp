// A shared library with none of the functions the game looks up: the missing-libraries check gives it the names
// of libcurl and SDL_mixer.
