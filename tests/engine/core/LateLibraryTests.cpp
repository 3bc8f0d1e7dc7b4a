/*
 * Checks opening a shared library late and finding its functions by name, with the C maths library
 * as one that exists and a made-up name as one that does not. LateLibrary opens one library and
 * fills single typed pointers, while LateTable hands out a whole struct of them or null. Failures
 * come back as a reason text that names what was missing.
 */
#include "engine/core/LateLibrary.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using Engine::LateFinder;
using Engine::LateLibrary;
using Engine::LateTable;

struct MathTable {
    double (*Cosine)(double) = nullptr;
    double (*Sine)(double) = nullptr;
};

// The && stops at the first name that is not found, so the reason names that function and the
// later ones are not looked up.
bool FillMath(MathTable& t, const LateFinder& find) { return find("cos", t.Cosine) && find("sin", t.Sine); }
bool FillWithAMissingOne(MathTable& t, const LateFinder& find) {
    return find("cos", t.Cosine) && find("no_such_sine", t.Sine);
}

TEST(LateLibraryTest, FindsATypedFunctionOfALibraryThatExists) {
    LateLibrary library("libm.so.6");
    library.Prepare();
    // Preparing twice is allowed and leaves the lookup below working.
    library.Prepare();
    double (*cosine)(double) = nullptr;
    std::string reason;
    ASSERT_TRUE(library.Find("cos", cosine, reason)) << reason;
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_NE(library.Wait().handle, nullptr);
    EXPECT_TRUE(library.Wait().reason.empty());
}

TEST(LateLibraryTest, AMissingFunctionIsNamedAndLeftNull) {
    LateLibrary library("libm.so.6");
    // Starts out non-null, so the test shows that a failed Find clears the pointer rather than
    // leaving it untouched.
    double (*missing)(double) = &std::abs;
    std::string reason;
    EXPECT_FALSE(library.Find("no_such_function", missing, reason));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(reason.find("no_such_function"), std::string::npos) << reason;
    EXPECT_NE(reason.find("libm.so.6"), std::string::npos) << reason;
}

TEST(LateLibraryTest, AMissingLibraryAnswersWhyEveryTime) {
    LateLibrary library("libplimvoke-no-such-library.so.9");
    library.Prepare();
    const LateLibrary::Opened& opened = library.Wait();
    EXPECT_EQ(opened.handle, nullptr);
    EXPECT_NE(opened.reason.find("libplimvoke-no-such-library.so.9"), std::string::npos) << opened.reason;
    void (*function)() = nullptr;
    std::string reason;
    EXPECT_FALSE(library.Find("anything", function, reason));
    EXPECT_EQ(function, nullptr);
    // Find passes on the reason from the failed opening; the function's name does not come into
    // it.
    EXPECT_EQ(reason, opened.reason);
}

TEST(LateTableTest, AnswersTheFilledTableOrTheFirstFunctionMissing) {
    LateTable<MathTable> math("libm.so.6", FillMath);
    math.Prepare();
    std::string reason;
    const MathTable* table = math.Functions(reason);
    ASSERT_NE(table, nullptr) << reason;
    EXPECT_DOUBLE_EQ(table->Cosine(0.0) + table->Sine(0.0), 1.0);
    // The second call answers the same address, so the table is not rebuilt for each caller.
    EXPECT_EQ(math.Functions(reason), table);

    LateTable<MathTable> partial("libm.so.6", FillWithAMissingOne);
    EXPECT_EQ(partial.Functions(reason), nullptr);
    EXPECT_NE(reason.find("no_such_sine"), std::string::npos) << reason;
    // Emptied so that the second failure has to write its reason again; the text of the first
    // would otherwise pass the check.
    reason.clear();
    EXPECT_EQ(partial.Functions(reason), nullptr);
    EXPECT_FALSE(reason.empty());

    LateTable<MathTable> absent("libplimvoke-no-such-library.so.9", FillMath);
    EXPECT_EQ(absent.Functions(reason), nullptr);
    EXPECT_NE(reason.find("libplimvoke-no-such-library.so.9"), std::string::npos) << reason;
}

// The first use may come from any thread before or after Prepare: all wait for the one load.
TEST(LateLibraryTest, ThreadsThatAskAtOnceShareOneLoad) {
    LateLibrary library("libm.so.6");
    std::vector<void*> handles(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < handles.size(); ++i)
        threads.emplace_back([&library, &handles, i] {
            // Even threads prepare first and odd ones go straight to Wait, so both ways in compete
            // for the load.
            if (i % 2 == 0)
                library.Prepare();
            // Each thread writes its own element of a vector sized beforehand, so no lock is
            // needed.
            handles[i] = library.Wait().handle;
        });
    for (std::thread& thread : threads)
        thread.join();
    for (void* handle : handles) {
        EXPECT_NE(handle, nullptr);
        EXPECT_EQ(handle, handles.front());
    }
}

} // namespace
