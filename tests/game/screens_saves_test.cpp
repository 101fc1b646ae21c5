// The save files: the round trip, hostile files, slots read independently, and writes that
// fail half-way leaving the old save intact.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>
#include <vector>

#include "tests/game/keep.h"
#include "tests/game/screens_fixture.h"

namespace game {
namespace {

using sfix::readFile;
using sfix::stack;
using sfix::writeFile;

using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;

Pairs pairsOf(const std::vector<xitm> &items) {
    Pairs p;
    for (const xitm &it : items) p.emplace_back(it.listNum, it.numof);
    return p;
}

class Saves : public ::testing::Test {
protected:
    void SetUp() override {
        sfix::catalogues();
        storeItm.assign(90, xitm{});
        currentSave = 0;
        save1 = save2 = save3 = false;
        savestore1.clear();
        savestore2.clear();
        savestore3.clear();
    }
    Keep<std::vector<xitm>, std::int64_t, bool, bool, bool, std::vector<xitm>, std::vector<xitm>, std::vector<xitm>>
        keep_{storeItm, currentSave, save1, save2, save3, savestore1, savestore2, savestore3};
    sfix::TempCwd cwd_;
};

TEST_F(Saves, RoundTripKeepsOrderAndCountsButNotPositions) {
    storeItm[0] = stack(43, 10);
    storeItm[4] = stack(2, 3);
    storeItm[4].coolT = 50;  // not kept: a loaded item is a fresh catalogue copy
    currentSave = 1;
    savestore();
    EXPECT_EQ(readFile("save/1s.ave"), "43,10,2,3,");

    readsaves();
    ASSERT_TRUE(save1);
    ASSERT_EQ(pairsOf(savestore1), (Pairs{{43, 10}, {2, 3}}));
    EXPECT_EQ(savestore1[0].nm, "scrap");
    EXPECT_EQ(savestore1[1].nm, "hp potion quarter");
    EXPECT_EQ(savestore1[1].coolT, 0);
    EXPECT_FALSE(save2);
    EXPECT_FALSE(save3);

    // An unlocked, empty store room: a zero-byte file that still counts as a save.
    storeItm.assign(90, xitm{});
    currentSave = 2;
    savestore();
    EXPECT_TRUE(std::filesystem::exists("save/2s.ave"));
    EXPECT_EQ(std::filesystem::file_size("save/2s.ave"), 0u);
    readsaves();
    EXPECT_TRUE(save2);
    EXPECT_TRUE(savestore2.empty());

    // Erasing writes the "none" value and the slot reads as empty; its old list stays.
    clearsave(1);
    EXPECT_EQ(readFile("save/1s.ave"), "777777777");
    EXPECT_FALSE(save1);
    readsaves();
    EXPECT_FALSE(save1);
    EXPECT_EQ(savestore1.size(), 2u);

    // No chosen slot, or a number that names none: nothing is written or erased.
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{4}, std::int64_t{-1}, blankint}) {
        currentSave = n;
        savestore();
        clearsave(n);
    }
    EXPECT_FALSE(std::filesystem::exists("save/3s.ave"));
    EXPECT_EQ(readFile("save/1s.ave"), "777777777");
}

TEST_F(Saves, HostileFilesNeverCrashAndKeepWhatIsValid) {
    std::string ninetyFive;
    for (int i = 0; i < 95; i++) ninetyFive += std::to_string(i % 131) + "," + std::to_string(i + 1) + ",";
    Pairs first90;
    for (int i = 0; i < 90; i++) first90.emplace_back(i % 131, i + 1);

    struct Case {
        const char *what;
        std::string text;
        bool save;
        Pairs items;
        bool diagnostic;
    };
    const Case cases[] = {
        {"plain", "43,10,2,3,", true, {{43, 10}, {2, 3}}, false},
        {"no final comma", "2,7", true, {{2, 7}}, false},
        {"trailing line break", "43,10\n", true, {{43, 10}}, false},
        {"blanks around numbers", " 43 , 10 ,\r\n", true, {{43, 10}}, false},
        {"zero bytes", "", true, {}, false},
        {"erased", "777777777", false, {}, false},
        {"catalogue number too large", "999,5,2,3,", true, {{2, 3}}, true},
        {"last catalogue entry", "130,1,", true, {{130, 1}}, false},
        {"one past the catalogue", "131,1,", true, {}, true},
        {"negative catalogue number", "-1,5,", true, {}, true},
        {"not a number", "abc,5,43,1,", true, {{43, 1}}, true},
        {"number with junk", "43x,5,43,1e3,", true, {}, true},
        {"zero count", "43,0,", true, {}, true},
        {"negative count", "43,-7,", true, {}, true},
        {"huge count", "43,99999999999,", true, {{43, savemaxcount}}, true},
        {"count beyond 64 bits", "43,99999999999999999999,", true, {{43, savemaxcount}}, true},
        {"catalogue number beyond 64 bits", "99999999999999999999,1,2,3,", true, {{2, 3}}, true},
        {"empty fields", "43,10,,,2,3,", true, {{43, 10}, {2, 3}}, true},
        {"truncated pair", "43,10,2", true, {{43, 10}}, true},
        {"lone sign", "-,5,+,5,", true, {}, true},
        {"binary junk", std::string("\0\xff,\x01,", 5) + "43,2,", true, {{43, 2}}, true},
        {"more pairs than the store room", ninetyFive, true, first90, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("save/1s.ave", c.text);
        savestore1.assign(1, stack(5, 9));  // what a slot that is not a save keeps
        testing::internal::CaptureStdout();
        readsaves();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(save1, c.save);
        if (c.save) {
            EXPECT_EQ(pairsOf(savestore1), c.items);
            for (const xitm &it : savestore1) EXPECT_EQ(it.nm, itmlist[static_cast<std::size_t>(it.listNum)].nm);
        } else {
            EXPECT_EQ(pairsOf(savestore1), (Pairs{{5, 9}}));
        }
        EXPECT_EQ(out.find("save/1s.ave:") != std::string::npos, c.diagnostic) << out;
    }
}

TEST_F(Saves, FilesThatAreNoSaveAreRefusedBeforeReading) {
    // A 100 MB file (sparse: it takes no room) is refused by its size alone.
    {
        const int fd = open("save/1s.ave", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, 100LL * 1024 * 1024), 0);
        close(fd);
    }
    // Just over the limit, full of valid pairs: still refused.
    std::string big;
    while (static_cast<std::int64_t>(big.size()) <= savemaxbytes) big += "43,1,";
    writeFile("save/2s.ave", big);
    // A folder where the file should be.
    std::filesystem::create_directory("save/3s.ave");

    save1 = save2 = save3 = true;
    savestore1.assign(1, stack(43, 1));
    testing::internal::CaptureStdout();
    readsaves();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(save1);
    EXPECT_FALSE(save2);
    EXPECT_FALSE(save3);
    EXPECT_EQ(savestore1.size(), 1u);
    EXPECT_NE(out.find("File reading error save/1s.ave: file too large"), std::string::npos) << out;
    EXPECT_NE(out.find("File reading error save/2s.ave: file too large"), std::string::npos) << out;
    EXPECT_NE(out.find("File reading error save/3s.ave"), std::string::npos) << out;
}

TEST_F(Saves, SlotsAreReadEachOnItsOwn) {
    // Slot 1 missing, slot 2 a save, slot 3 unreadable: slot 2 still loads.
    writeFile("save/2s.ave", "43,5,");
    writeFile("save/3s.ave", "2,1,");
    chmod("save/3s.ave", 0);
    const bool root = geteuid() == 0;  // root reads a file whatever its mode
    save1 = true;
    testing::internal::CaptureStdout();
    readsaves();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(save1);
    EXPECT_TRUE(save2);
    EXPECT_EQ(pairsOf(savestore2), (Pairs{{43, 5}}));
    EXPECT_EQ(save3, root);
    EXPECT_NE(out.find("File reading error save/1s.ave"), std::string::npos);
}

TEST_F(Saves, FailedWritesKeepTheOldFile) {
    writeFile("save/1s.ave", "43,10,");
    for (int i = 0; i < 90; i++) storeItm[static_cast<std::size_t>(i)] = stack(i, 100 + i);
    currentSave = 1;

    // The file-size limit cuts the write off part-way (the write fails with EFBIG).
    {
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 256;  // room for the diagnostic line, not for the save
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        testing::internal::CaptureStdout();
        savestore();
        const std::string out = testing::internal::GetCapturedStdout();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_NE(out.find("could not save save/1s.ave"), std::string::npos) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    }
    EXPECT_EQ(readFile("save/1s.ave"), "43,10,");
    EXPECT_FALSE(std::filesystem::exists("save/1s.ave.tmp"));

    // The same write without the limit goes through whole.
    savestore();
    EXPECT_EQ(readFile("save/1s.ave"), savetext(storeItm));
    readsaves();
    EXPECT_EQ(savestore1.size(), 90u);

    // A folder in the slot's place: nothing replaces it, and an erase keeps the slot's flag.
    std::filesystem::create_directory("save/2s.ave");
    currentSave = 2;
    save2 = true;
    testing::internal::CaptureStdout();
    savestore();
    clearsave(2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::filesystem::is_directory("save/2s.ave"));
    EXPECT_TRUE(save2);
    EXPECT_NE(out.find("could not save save/2s.ave"), std::string::npos) << out;
    EXPECT_NE(out.find("could not erase save/2s.ave"), std::string::npos) << out;

    // No save folder at all: one line, nothing created.
    std::filesystem::remove_all("save");
    currentSave = 3;
    testing::internal::CaptureStdout();
    savestore();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("could not save save/3s.ave"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("save"));
}

}  // namespace
}  // namespace game
