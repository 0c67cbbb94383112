/*
 * Checks that files and preferences survive slow disks, full disks, killed processes and damaged
 * contents. Writes are queued with `FileWriter` and carried out in the background, so a test must
 * call `Drain`, `Quit` or `Restart` before it looks at the disk. Some tests create real trouble: a
 * blocked job, a lowered file size limit or a forked process that is killed. The last one needs no
 * engine and checks Base64 and AES on their own.
 */
#include "engine/EngineTest.h"
#include "engine/core/Files.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Database.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>

namespace
{

using Storage = EngineTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk
{
public:
    FullDisk()
    {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit falls. The hard one stays, because an ordinary process could not
        // raise it again in the destructor.
        const rlimit tiny{8, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        Log::SetPrintedLevel(Log::Level::Silent);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before;
};

TEST_F(Storage, WhatAKilledProcessLeftHalfWrittenIsRemoved)
{
    // No process has so high a number, while the parent's number below surely belongs to a living
    // one.
    const auto ofTheDead = dataFolder / "a.json.2147483647.tmp";
    const auto ofTheLiving = dataFolder / fmt::format("a.json.{}.tmp", getppid());
    const auto notOurs = dataFolder / "notes.tmp";
    for (const auto& file : {ofTheDead, ofTheLiving, notOurs})
        std::ofstream(file) << "half";
    Restart();
    FileWriter::Write(dataFolder / "b", "whole");
    FileWriter::Drain();
    EXPECT_FALSE(exists(ofTheDead));
    EXPECT_TRUE(exists(ofTheLiving) && exists(notOurs));
}

TEST_F(Storage, TheFrameDoesNotWaitAndQuittingWritesTheNewestText)
{
    std::promise<void> diskWakes;
    // Holds up the writer until the promise is kept. The shared future can be copied along with
    // the lambda, which a plain one could not.
    FileWriter::Post("slow disk", [awake = diskWakes.get_future().share()] { awake.wait(); });
    int written = 0;
    for (const char* text : {"first", "second"})
        FileWriter::Write(dataFolder / "a", text, [&] { ++written; });
    Preferences::SetInt("n", 1);
    Preferences::Save();
    Step(3);
    EXPECT_EQ(written, 0);

    diskWakes.set_value();
    Quit();
    EXPECT_EQ(Files::Read(dataFolder / "a"), "second");
    // Both callbacks run, even though only the second text remains in the file.
    EXPECT_EQ(written, 2);
}

TEST_F(Storage, AKilledWriterLeavesAWholeFile)
{
    // Each text is one letter repeated over a mebibyte, so a file mixed from two writes or cut
    // short is easily recognised.
    constexpr size_t Size = 1 << 20;
    const auto file = dataFolder / "a";
    for (int milliseconds = 0; milliseconds < 8; ++milliseconds)
    {
        std::filesystem::remove(file);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            for (unsigned i = 0;; ++i)
                FileWriter::Write(file, std::string(Size, char('a' + i % 26)));
        // Waits up to 10 seconds, 100,000 times 100 microseconds, for the first complete file.
        for (int waited = 0; waited < 100'000 && !exists(file); ++waited)
            usleep(100);
        // From 0 to 7 milliseconds, so that the kill falls at different points of a write.
        usleep(milliseconds * 1000);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const std::string text = Files::Read(file).value();
        EXPECT_TRUE(text == std::string(Size, text[0]));
    }
}

TEST_F(Storage, AFullDiskIsLoggedAndLeavesWhatWasThere)
{
    FileWriter::Write(dataFolder / "a", "old");
    Preferences::SetString("kept", "old");
    // Going into the background writes out what is pending, so both old values are on the disk
    // before the limit falls.
    App().SetInBackground(true);
    {
        const FullDisk full;
        FileWriter::Write(dataFolder / "a", std::string(100, 'x'), [] { ADD_FAILURE(); });
        Preferences::SetString("kept", "new");
        Preferences::Save();
        // Must happen inside the block, or the writes could run after the limit is lifted and
        // succeed.
        FileWriter::Drain();
    }
    EXPECT_TRUE(WasLogged("Could not write " + (dataFolder / "a").string()));
    EXPECT_TRUE(WasLogged("Could not write " + (dataFolder / "preferences.db").string()));
    EXPECT_EQ(Files::Read(dataFolder / "a"), "old");

    Restart();
    EXPECT_EQ(Preferences::GetString("kept"), "new") << "a failed save is tried again";
}

TEST_F(Storage, PreferencesKeepTheirTypesAndLeaveAnotherProcessItsKeys)
{
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteAll();
    Preferences::SetInt("int", -4);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("'; DROP TABLE preferences; --", "12");
    // A second connection adds a row behind the back of the running preferences, whose own changes
    // must not wipe it out.
    Database(dataFolder / "preferences.db", "").Query("INSERT INTO preferences VALUES ('theirs', 7)");
    Restart();

    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("int"), -4);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    // A value stored as a float does not answer as an integer, so the default 9 comes back.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetString("'; DROP TABLE preferences; --"), "12");
    EXPECT_EQ(Preferences::GetInt("theirs"), 7);
}

TEST_F(Storage, DamagedPreferencesAreSetAside)
{
    const std::string rubbish(5000, '?');
    std::ofstream(dataFolder / "preferences.db") << rubbish;
    EXPECT_EQ(Preferences::GetInt("n", 5), 5);
    Preferences::SetInt("n", 6);
    Restart();
    EXPECT_EQ(Preferences::GetInt("n"), 6);
    EXPECT_EQ(Files::Read(dataFolder / "preferences.db.damaged"), rubbish);

    std::ofstream(dataFolder / "preferences.db") << "more rubbish";
    EXPECT_TRUE(FileWriter::SetAside(dataFolder / "preferences.db"));
    // The newest damaged file takes the plain name, and the earlier one has moved on to `.1`.
    EXPECT_EQ(Files::Read(dataFolder / "preferences.db.damaged.1"), rubbish);
}

TEST(Cipher, RefusesDamagedInput)
{
    // Lengths 0 to 3 cover every amount of padding, and the line break at the end is ignored.
    for (const std::string text : {"", "f", "fo", "foo"})
        EXPECT_EQ(Base64::Decode(Base64::Encode(text) + "\n"), text);
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_THROW(Base64::Decode(text), DataError) << text;

    const std::string key(32, 'k'), iv(16, 'i'), cipher = Aes::Encrypt("sixteen letters.", key, iv);
    EXPECT_EQ(Aes::Decrypt(cipher, key, iv), "sixteen letters.");
    // The text fills one block of 16 and padding adds another: at 16 the padding is missing, at 31
    // a block is incomplete.
    for (const size_t size : {0, 16, 31})
        EXPECT_THROW(Aes::Decrypt(cipher.substr(0, size), key, iv), DataError);
    EXPECT_THROW(Aes::Encrypt("", "short", iv), InvalidOperation);
}

}
