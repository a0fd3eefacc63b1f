/*
 * Pins down the edge cases of the number, text, file and handle helpers. The number and text cases
 * are fixed inputs with fixed results. The file cases use real folders, links, pipes and devices,
 * because what matters there is how the system answers. The fixtures made with TempFolder belong
 * to one test, whereas WorkFile and TempDirectory share a folder that belongs to the running
 * process.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "platform/handle_table.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Numbers, ToIntCutsTowardZeroAndSaturates) {
    // Converting a double that int cannot hold is undefined in C++, so the range has to be settled
    // before the cast. NaN compares false with both limits and needs its own answer, 0.
    const std::pair<double, int> cases[] = {{2.9, 2},          {-2.9, -2},          {3e9, INT_MAX},
                                            {-1e300, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& [value, whole] : cases) EXPECT_EQ(ToInt(value), whole) << value;
}

TEST(Numbers, LeadingNumbersIgnoreWhatFollows) {
    EXPECT_EQ(LeadingInt(" -48-18"), -48);
    EXPECT_EQ(LeadingInt("+1e5"), 1);
    EXPECT_EQ(LeadingInt("- 5"), 0);
    EXPECT_EQ(LeadingInt("99999999999"), INT_MAX);
    EXPECT_EQ(LeadingDouble("2.05 beta"), 2.05);
}

TEST(Numbers, FixedPadsAndShowsNoNegativeZero) {
    EXPECT_EQ(Fixed(1.25, 3, 6), " 1.250");
    // At two places -0.004 rounds to zero and must lose its sign, while -0.006 rounds to -0.01 and
    // keeps it.
    EXPECT_EQ(Fixed(-0.004, 2), "0.00");
    EXPECT_EQ(Fixed(-0.006, 2), "-0.01");
    // 309 digits before the point, the sign, the point and three decimals make 314 characters, so
    // a small fixed buffer would not do.
    EXPECT_EQ(Fixed(-1.7e308, 3).size(), 314U);
}

TEST(Text, CharactersAreCountedAndNeverSplit) {
    EXPECT_EQ(Length("aä€𝜎"), 4U);
    EXPECT_EQ(Left("aä€𝜎", 3), "aä€");
    // ÷ lies 32 above × just as small letters lie above capitals in this range, so a plain shift
    // would turn one into the other.
    EXPECT_EQ(ToUpper("tür ÷ ß𝜎"), "TÜR ÷ ß𝜎");
    EXPECT_EQ(ToLower("TÜR × €"), "tür × €");
    // In turn a lead byte alone, overlong forms of '/' in two and three bytes, the surrogate
    // U+D800, and a lead byte followed by a letter.
    for (std::string_view broken : {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xC3x"}) {
        EXPECT_EQ(TakeCharacter(broken), ReplacementCharacter);
    }
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(ToWindows1252(FromWindows1252(byte)), byte);
}

TEST(Files, BareNamesLieInAFolderThatOnlyItsOwnerCanEnter) {
    const fs::path file = WorkFile("ws00.emf");
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(WorkFile("./ws00.emf"), "./ws00.emf");
}

TEST(Files, TheFolderOfBareNamesNamesItsProcessAndIsLockedWhileItLives) {
    const fs::path folder = fs::path(TempDirectory()).parent_path();
    EXPECT_THAT(folder.filename().string(),
                testing::MatchesRegex("tolmar-" + std::to_string(getpid()) + "-[A-Za-z0-9]{6}"));
    // A flock belongs to the open file description, so a second open conflicts with the lock even
    // within one process.
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0)
        << "a later process would take it for left behind";
    close(other);
}

TEST(Files, WritingReplacesALinkInsteadOfFollowingIt) {
    const support::TempFolder folder;
    fs::create_symlink(folder.Write("precious", "mine"), folder / "link");
    ASSERT_TRUE(WriteFile(folder / "link", "new"));
    EXPECT_EQ(ReadFile(folder / "precious"), "mine");
    EXPECT_EQ(ReadFile(folder / "link"), "new");
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    const support::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // open and read would hang here.
    EXPECT_FALSE(ReadFile(folder / "pipe"));
    EXPECT_FALSE(ReadFile("/dev/zero"));
    EXPECT_FALSE(ReadFile(folder.Write("big", "12345"), 4));
}

TEST(Files, WhyAFileCannotBeAppendedToIsToldWithoutOpeningAnythingButAFile) {
    const support::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder / "pipe", folder / "link");
    fs::create_directory(folder / "folder");
    const std::pair<std::string, int> cases[] = {
        {folder.Write("file", "mine"), 0},
        {folder / "missing", 0},
        {folder / "no/such/folder", 0},
        {folder / "link", 0},  // through the link the pipe would refuse: it has no reader
        {folder / "folder", EISDIR},
        {folder / "pipe", ESPIPE},
        {"/dev/null", ENODEV}};
    for (const auto& [path, refusal] : cases) EXPECT_EQ(AppendRefusal(path), refusal) << path;
    EXPECT_EQ(ReadFile(folder / "file"), "mine");
    EXPECT_THAT(folder.Names(), testing::ElementsAre("file", "folder", "link", "pipe"));
}

TEST(HandleTable, PassesOverLiveHandlesWhenItsRangeIsUsedUp) {
    HandleTable<int, std::int8_t> table;
    const std::int8_t first = table.Add(-1);
    // An int8_t has 127 positive values, so 300 rounds run past its end more than twice. The first
    // handle stays live throughout and must not be given out again.
    for (int i = 0; i < 300; ++i) {
        const std::int8_t handle = table.Add(i);
        ASSERT_GT(handle, first);
        EXPECT_EQ(*table.Find(handle), i);
        EXPECT_TRUE(table.Remove(handle));
        EXPECT_EQ(table.Find(handle), nullptr);
    }
    EXPECT_EQ(*table.Find(first), -1);
}

}  // namespace
}  // namespace platform
