/*
 * Checks that one holder at a time gets the data folder, by trying the lock from a forked child
 * and again from the same process.
 */
#include "data/save/DataFolderLock.h"
#include "data/save/SaveFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Game::SaveData::DataFolderLock;

class DataFolderLockTest : public SaveTest::SaveFixture {};

// A lock held here must be refused to another process, and given to it once released.
TEST_F(DataFolderLockTest, ASecondProcessIsRefusedWhileTheFirstHoldsTheFolder) {
    const auto otherProcessGetsIt = [this] {
        const pid_t child = ::fork();
        // The child leaves through _exit, so it never returns into the test runner or the
        // fixture's TearDown, which would delete the parent's folder.
        if (child == 0) {
            std::string error;
            ::_exit(DataFolderLock::Acquire(_folder, error) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    std::string error;
    {
        auto lock = DataFolderLock::Acquire(_folder, error);
        ASSERT_TRUE(lock) << error;
        EXPECT_FALSE(otherProcessGetsIt());
        auto second = DataFolderLock::Acquire(_folder, error);
        EXPECT_FALSE(second) << "a second lock in this process is refused too";
        EXPECT_NE(error.find("already running"), std::string::npos);
    }
    // The inner scope has ended and released the lock.
    EXPECT_TRUE(otherProcessGetsIt());
}

} // namespace
