/*
 * Tests the save system: which of the local file and the cloud record wins at a launch, what
 * survives failures and quitting, and the format and cipher of the file. Seed prepares both sides,
 * Load starts a new run and answers with its gold, and Save and GoldInCloud continue from there.
 * Failures come from a hook on the on-device backend that holds one rule at a time. The
 * parameterized suites run the same steps over tables of starting states.
 */
#include "GameTest.h"
#include "app/config/BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/injection/Binder.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "online/Online.h"
#include "online/on_device/DeviceServices.h"

#include <gmock/gmock.h>

using online::Call;

namespace
{

// Distinct amounts tell which side a run loaded. Absent equals what a missing gold entry reads as,
// and Damaged makes Seed overwrite the file with text that is no save.
constexpr int Absent = 0, Damaged = -1, LocalGold = 11, CloudGold = 22, Earned = 33;
// Earlier and Later differ by one second, the smallest step that the stored format can show.
constexpr const char *Never = "", *Earlier = "2025-01-01 10:00:00", *Later = "2025-01-01 10:00:01";

GameDataDictionaries Gold(int amount)
{
    return {.intContainer = {{"_softCurrency", amount}}};
}

/// The save service alone, so that no module adds to its sections.
class Saves : public GameTest
{
protected:
    static void SignInAnonymously()
    {
        online::Initialize();
        Step(2);
        online::Authentication().SignInAnonymously();
        Step(2);
    }

    // Replaces the previous rule. The key is copied into the hook, which outlives this call.
    static void Fail(Call failing, std::string key)
    {
        online::OnDevice().backend.fails = [=](Call call, std::string_view subject) {
            return call == failing && subject == key;
        };
    }

    // Puts a section and a save time on each side. A local time is written even without a file,
    // while the cloud gets neither value when its amount is Absent.
    void Seed(int local, const char* localTime, int cloud, const char* cloudTime)
    {
        if (local != Absent)
            WriteSave(SaveKey::GoldData, Gold(local));
        if (local == Damaged)
            std::ofstream(LocalSave::FileOf(SaveKey::GoldData)) << "rubbish";
        Preferences::SetString("LastSaveDate", localTime);
        SignInAnonymously();
        if (cloud != Absent)
        {
            online::CloudSave().Save("GoldData", Json::From(Gold(cloud)));
            online::CloudSave().Save("LastSaveDate", cloudTime);
        }
        Step(2);
    }

    /// Begins a new run, and answers with the gold that it loads.
    int Load(SignIn signIn, const char* failingRead = "")
    {
        Restart();
        // Settings and failures are put in place after the restart and before the save service
        // loads, so that they hold for the new run's whole load.
        if (build)
            BuildSettings::Replace(*build);
        // Only printing is silenced; the tests still search the recorded log.
        Log::SetPrintedLevel(Log::Level::Silent);
        Fail(Call::CloudLoad, failingRead);
        if (signIn == SignIn::Anonymous)
            SignInAnonymously();
        Container::Current().Bind<SaveLoadService>();
        Service<SaveLoadService>().Initialize();
        EXPECT_TRUE(RunUntil([] { return Service<SaveLoadService>().IsInited; }));
        return Saved(SaveKey::GoldData).intContainer.GetValue("_softCurrency");
    }

    static void Save(SaveKey key, int amount)
    {
        Saved(key) = Gold(amount);
        Service<SaveLoadService>().SaveData(key);
    }

    static Json InCloud(const char* key)
    {
        // Lifts any failure rule first, so a test that needs it afterwards must call Fail again. A
        // missing record gives a null Json.
        online::OnDevice().backend.fails = nullptr;
        const auto record = online::CloudSave().Load(key);
        Step(2);
        return record.Result().value_or(Json());
    }

    static int GoldInCloud() { return InCloud("GoldData")["intContainer"].Get("_softCurrency", Absent); }

    /// The settings of the build that the next runs are, when not this one's.
    std::optional<BuildSettings> build;
};

struct Case
{
    const char* name;
    int local;
    const char* localTime;
    int cloud;
    const char* cloudTime;
    const char* failingRead;
    int loaded;
    /// What the cloud holds, and the next launch loads, when this one has gone on to save `Earned`.
    int inCloud;
    int loadedNext;
};

struct NewerSide : Saves, testing::WithParamInterface<Case>
{
};

TEST_P(NewerSide, WinsAndNoFailureCostsTheStoredSave)
{
    const Case& given = GetParam();
    Seed(given.local, given.localTime, given.cloud, given.cloudTime);
    EXPECT_EQ(Load(SignIn::Anonymous, given.failingRead), given.loaded);

    Save(SaveKey::GoldData, Earned);
    RunFor(2);
    EXPECT_EQ(GoldInCloud(), given.inCloud);
    // This launch has no failing read, and afterwards the cloud must agree with what was loaded: a
    // winning file is sent up.
    EXPECT_EQ(Load(SignIn::Anonymous), given.loadedNext);
    EXPECT_EQ(GoldInCloud(), given.loadedNext);
}

// Equal times go to the cloud, and a time that does not parse loses to a valid one, even with a
// later year. When a read fails over a stale file, the run plays on from the file, but its Earned
// is not uploaded and the next launch takes CloudGold. SectionFailsOverCurrentFile differs: both
// sides had the same time, so 11 is loaded, 33 stays in the file while the cloud keeps 11, and the
// next launch loads 33 and uploads it.
const Case Cases[] = {
    {"FirstLaunch", Absent, Never, Absent, Never, "", Absent, Earned, Earned},
    {"NewDevice", Absent, Never, CloudGold, Earlier, "", CloudGold, Earned, Earned},
    {"Tie", LocalGold, Earlier, CloudGold, Earlier, "", CloudGold, Earned, Earned},
    {"LocalLater", LocalGold, Later, CloudGold, Earlier, "", LocalGold, Earned, Earned},
    {"CloudLater", LocalGold, Earlier, CloudGold, Later, "", CloudGold, Earned, Earned},
    {"LocalTimeInvalid", LocalGold, "2026-01-01 10.00.00", CloudGold, Earlier, "", CloudGold, Earned, Earned},
    {"NoTimesAndNoRecord", LocalGold, Never, Absent, Never, "", LocalGold, Earned, Earned},
    {"LocalLaterButDamaged", Damaged, Later, CloudGold, Earlier, "", CloudGold, Earned, Earned},
    {"SectionFailsOnNewDevice", Absent, Never, CloudGold, Earlier, "GoldData", Absent, CloudGold, CloudGold},
    {"SectionFailsOverStaleFile", LocalGold, Earlier, CloudGold, Later, "GoldData", LocalGold, CloudGold, CloudGold},
    {"SectionFailsOverCurrentFile", LocalGold, Earlier, LocalGold, Earlier, "GoldData", LocalGold, LocalGold, Earned},
    {"TimeFailsOnNewDevice", Absent, Never, CloudGold, Earlier, "LastSaveDate", CloudGold, Earned, Earned},
    {"TimeFailsOverStaleFile", LocalGold, Earlier, CloudGold, Later, "LastSaveDate", LocalGold, CloudGold, CloudGold},
    {"TimeFailsOverNewerFile", LocalGold, Later, CloudGold, Earlier, "LastSaveDate", LocalGold, CloudGold, Earned},
};
// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Saves, NewerSide, testing::ValuesIn(Cases), [](const auto& each) { return each.param.name; });

TEST_F(Saves, AnOfflineStartTriesTheCloudForEverySectionAndThenWritesItsFile)
{
    Load(SignIn::Offline);
    FileWriter::Drain();
    const auto failures = std::ranges::count_if(Log::Recent(), [](const Log::Line& line) {
        return line.level == Log::Level::Error && line.text == "Nobody is signed in";
    });
    EXPECT_EQ(failures, 2 * std::ssize(AllSaveKeys)) << "the section and the time, for each";
    for (const SaveKey key : AllSaveKeys)
        EXPECT_TRUE(exists(LocalSave::FileOf(key))) << NameOf(key);
    EXPECT_EQ(Preferences::GetString("LastSaveDate"), "2027-03-01 12:00:00");
}

TEST_F(Saves, ADamagedFileIsReplacedAndItsEmptySuccessorNeverReplacesTheCloud)
{
    Seed(Damaged, Later, CloudGold, Earlier);
    // The unreadable file had the later time, but the empty section that replaces it must not
    // outrank the cloud at the next launch.
    EXPECT_EQ(Load(SignIn::Offline), Absent);
    EXPECT_TRUE(WasLogged("Error loading and deserializing GoldData: "));
    EXPECT_EQ(Load(SignIn::Anonymous), CloudGold);
    EXPECT_NE(Files::Read(dataFolder / "GoldData.json"), "rubbish") << "replaced by the empty section";
}

TEST_F(Saves, AFailedUploadDoesNotLetTheStaleCloudWin)
{
    Seed(Absent, Never, CloudGold, Earlier);
    Load(SignIn::Anonymous);
    // Only the gold upload fails. The later save of Settings goes through and renews the cloud's
    // time, so the cloud looks recent while its gold is still 22; the file with 33 must win all
    // the same.
    Fail(Call::CloudSave, "GoldData");
    Save(SaveKey::GoldData, Earned);
    RunFor(3);
    Save(SaveKey::Settings, 1);
    RunFor(3);
    EXPECT_EQ(Load(SignIn::Anonymous), Earned);
}

TEST_F(Saves, ASignedInSaveSendsItsSectionThenTheTimeAndAFailedSectionIsNotSentAgain)
{
    Seed(Absent, Never, CloudGold, Earlier);
    Load(SignIn::Anonymous);
    RunFor(5);
    const std::string savedAt = Json(Calendar::Format(Calendar::UtcNow(), SaveTimeFormat)).Dump();
    Fail(Call::CloudSave, "GoldData");
    Save(SaveKey::GoldData, Earned);
    RunFor(1);
    EXPECT_EQ(InCloud("LastSaveDate").Dump(), savedAt) << "renewed although the section failed";

    // InCloud has lifted the failure by now, so a resend of the gold would succeed and show up.
    Save(SaveKey::Settings, 1);
    RunFor(1);
    EXPECT_EQ(GoldInCloud(), CloudGold) << "not sent again with the next section";
    EXPECT_EQ(Load(SignIn::Anonymous), Earned) << "the file is timed after the cloud";
}

TEST_F(Saves, ASaveBegunAsTheGameQuitsIsInItsFile)
{
    Load(SignIn::Anonymous);
    Save(SaveKey::GoldData, Earned);
    EXPECT_EQ(Load(SignIn::Offline), Earned);
}

struct NullSection : Saves, testing::WithParamInterface<bool>
{
};

TEST_P(NullSection, IsReadAsAnEmptyOneWithoutAnError)
{
    const bool inTheFile = GetParam();
    // The side that holds null gets the later time and so wins. The other side keeps real gold, so
    // a null taken for damage would show as that gold instead of Absent.
    Seed(LocalGold, inTheFile ? Later : Earlier, CloudGold, inTheFile ? Earlier : Later);
    if (inTheFile)
        std::ofstream(LocalSave::FileOf(SaveKey::GoldData)) << AesEncryption::Encrypt("null");
    else
        online::CloudSave().Save("GoldData", Json());
    Step(2);
    EXPECT_EQ(Load(SignIn::Anonymous), Absent);
    EXPECT_FALSE(
        std::ranges::any_of(Log::Recent(), [](const Log::Line& line) { return line.level == Log::Level::Error; }));
    FileWriter::Drain();
    Step();
    EXPECT_FALSE(LocalSave::UnverifiedSince(SaveKey::GoldData));
}
INSTANTIATE_TEST_SUITE_P(Saves, NullSection, testing::Bool(),
                         [](const auto& each) { return each.param ? "InTheFile" : "InTheCloud"; });

TEST_F(Saves, SectionsFromTheCloudAreWrittenLocally)
{
    Seed(LocalGold, Earlier, CloudGold, Later);
    Load(SignIn::Anonymous);
    EXPECT_EQ(Load(SignIn::Offline), CloudGold);
}

TEST_F(Saves, QuittingInTheSecondOfTheLastUploadLosesNothing)
{
    Load(SignIn::Anonymous);
    Save(SaveKey::GoldData, LocalGold);
    // No time passes between the saves, so both carry the same second, and equal times normally
    // favour the cloud; the second amount must still win.
    Save(SaveKey::GoldData, Earned);
    EXPECT_EQ(Load(SignIn::Anonymous), Earned);
}

TEST_F(Saves, TheFileIsWhatOpensslMakesOfTheJson)
{
    Load(SignIn::Offline);
    // Covers a null text, quotes, a letter beyond ASCII, and a whole-number float, which has to be
    // written as 1.0.
    Saved(SaveKey::GoldData) = {{{"n", 250}}, {{"none", std::nullopt}, {"text", "[\"é\"]"}}, {{"a", 0.8f}, {"b", 1}}};
    Service<SaveLoadService>().SaveData(SaveKey::GoldData);
    FileWriter::Drain();
    EXPECT_EQ(Preferences::GetString("LastSaveDate"), "2027-03-01 12:00:00");

    // The temporary stream is closed at the end of this statement, so openssl finds the complete
    // file.
    std::ofstream(dataFolder / "plain")
        << R"({"intContainer":{"n":250},"stringContainer":{"none":null,"text":"[\"é\"]"},)"
           R"("floatContainer":{"a":0.8,"b":1.0}})";
    const BuildSettings& settings = BuildSettings::Instance();
    // -K and -iv take hexadecimal, so each byte is printed as two digits; -a with -A gives Base64
    // on a single line. The test needs openssl on the path.
    const std::string command =
        fmt::format("openssl enc -aes-256-cbc -a -A -K {0:02x} -iv {1:02x} -in '{2}/plain' -out '{2}/expected'",
                    fmt::join(settings.saveKey, ""), fmt::join(settings.saveIv, ""), dataFolder.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::Read(dataFolder / "GoldData.json"), Files::Read(dataFolder / "expected"));
}

TEST_F(Saves, ASectionGivesEmptyValuesForAbsentKeysAndHoldsEachKeyOnce)
{
    GameDataDictionaries section;
    EXPECT_EQ(section.intContainer.GetValue("a"), 0);
    EXPECT_EQ(section.stringContainer.GetValue("a"), std::nullopt);
    EXPECT_EQ(section.floatContainer.GetValue("a"), 0.0f);
    EXPECT_EQ(section.intContainer.GetValue("a", 7), 7);

    section.intContainer.SetValue("a", 1);
    section.intContainer.SetValue("a", 2);
    EXPECT_EQ(section.intContainer, (SerializableDictionary<std::string, int>{{"a", 2}}));
}

TEST_F(Saves, ASectionIsWrittenAsItsThreeMapsAndReadFromWhatThereIs)
{
    EXPECT_EQ(Json::From(GameDataDictionaries()).Dump(),
              R"({"intContainer":{},"stringContainer":{},"floatContainer":{}})");
    EXPECT_EQ(Json::Parse(Json::From(GameDataDictionaries()).Dump()).As<GameDataDictionaries>(),
              GameDataDictionaries());
    EXPECT_EQ(Json::From(Gold(250)).Dump(),
              R"({"intContainer":{"_softCurrency":250},"stringContainer":{},"floatContainer":{}})");

    const auto read = Json::Parse(R"({"intContainer":{"a":1},"other":{"b":2}})").As<GameDataDictionaries>();
    EXPECT_EQ(read, (GameDataDictionaries{.intContainer = {{"a", 1}}}));
}

TEST_F(Saves, AMapRebuiltFromListsOfOtherLengthsKeepsThePairsUpToTheFirstKeyWithoutAValue)
{
    const auto rebuild = [](std::vector<std::string> keys, std::vector<int> values) {
        // The old entry shows that rebuilding clears the map first.
        SerializableDictionary<std::string, int> map{{"old", 0}};
        map.keys = std::move(keys);
        map.values = std::move(values);
        EXPECT_ANY_THROW(map.OnAfterDeserialize());
        return map;
    };
    const auto mismatch = [] {
        return WasLogged("Tried to deserialize a SerializableDictionary, but the amount of keys (2) does not match the "
                         "number of values (1) which indicates that something went wrong");
    };
    EXPECT_EQ(rebuild({"a", "b"}, {1}), (SerializableDictionary<std::string, int>{{"a", 1}}));
    EXPECT_TRUE(mismatch());
    // Here the lengths agree, and the repeated key is what throws; the first value of a stays.
    EXPECT_EQ(rebuild({"a", "b", "a"}, {1, 2, 3}), (SerializableDictionary<std::string, int>{{"a", 1}, {"b", 2}}));

    SerializableDictionary<std::string, int> map;
    map.keys = {"a"};
    map.values = {1, 2};
    // Surplus values do not throw: the mismatch is logged and the pair that has a key is kept.
    map.OnAfterDeserialize();
    EXPECT_EQ(map, (SerializableDictionary<std::string, int>{{"a", 1}}));
    EXPECT_TRUE(WasLogged("the amount of keys (1) does not match the number of values (2)"));

    map.OnBeforeSerialize();
    EXPECT_EQ(map.keys, std::vector<std::string>{"a"});
    EXPECT_EQ(map.values, std::vector<int>{1});
}

TEST_F(Saves, TheCipherGivesEveryTextBackAndEqualTextsEqualCiphers)
{
    for (const std::string text : {"", "sixteen letters.", "Grüße, مرحبا"})
    {
        const std::string cipher = AesEncryption::Encrypt(text);
        EXPECT_EQ(AesEncryption::Decrypt(cipher), text);
        EXPECT_EQ(AesEncryption::Encrypt(text), cipher);
        // Padding adds 1 to 16 bytes, so a text of exactly 16 bytes takes a second block: 16 * (16
        // / 16 + 1) = 32.
        EXPECT_EQ(Base64::Decode(cipher).size(), 16 * (text.size() / 16 + 1)) << text;
    }
    EXPECT_EQ(AesEncryption::Encrypt("").size(), 24);

    std::string damaged = AesEncryption::Encrypt("sixteen letters.");
    // Character 30 of the 44 lies in the second cipher block, which holds only padding; swapping
    // between A and B makes sure that it changes.
    damaged[30] = damaged[30] == 'A' ? 'B' : 'A';
    EXPECT_THROW(AesEncryption::Decrypt(damaged), DataError) << "the padding of the last block no longer holds";
    damaged[30] = '*';
    EXPECT_THROW(AesEncryption::Decrypt(damaged), DataError) << "not Base64";
}

struct CipherMisfit
{
    const char* name;
    std::string BuildSettings::* setting;
    size_t length;
    const char* localTime;
    int cloud;
    const char* cloudTime;
    bool signedIn;
    /// What the build that does have its own pair loads next, signed in.
    int loadedNext;
};

struct KeyOfAnotherLength : Saves, testing::WithParamInterface<CipherMisfit>
{
};

TEST_P(KeyOfAnotherLength, LeavesTheSaveAsItIsForTheBuildThatFits)
{
    const CipherMisfit& given = GetParam();
    Seed(LocalGold, given.localTime, given.cloud, given.cloudTime);
    const auto file = Files::Read(LocalSave::FileOf(SaveKey::GoldData));
    // A copy of the real settings in which one value gets the wrong length; Load installs it after
    // the restart.
    build = BuildSettings::Instance();
    (*build).*given.setting = std::string(given.length, 'k');

    // Offline nothing can be read, and signed in the cloud's gold is used even when the file is
    // newer.
    EXPECT_EQ(Load(given.signedIn ? SignIn::Anonymous : SignIn::Offline), given.signedIn ? given.cloud : Absent);
    EXPECT_TRUE(WasLogged("Error loading and deserializing GoldData: AES-256 needs a key of 32 bytes"));
    Save(SaveKey::GoldData, Earned);
    FileWriter::Drain();
    Step();
    EXPECT_TRUE(WasLogged("Could not write"));
    EXPECT_EQ(Files::Read(LocalSave::FileOf(SaveKey::GoldData)), file);
    // The old time has to stay with the untouched file, because the next launch compares it with
    // the cloud's.
    EXPECT_EQ(Preferences::GetString("LastSaveDate"), given.localTime);

    build.reset();
    EXPECT_EQ(Load(SignIn::Anonymous), given.loadedNext);
}

// AES-256 in CBC mode takes a key of 32 bytes and an IV of 16, so the lengths miss on both sides.
// The fitting build gets its own file back where that was later than the cloud or the cloud was
// empty, and Earned where the cloud was newer and took the upload.
const CipherMisfit Misfits[] = {
    {"ShortKeyOffline", &BuildSettings::saveKey, 20, Later, CloudGold, Earlier, false, LocalGold},
    {"LongKeyOffline", &BuildSettings::saveKey, 33, Later, CloudGold, Earlier, false, LocalGold},
    {"LongIvOffline", &BuildSettings::saveIv, 17, Later, CloudGold, Earlier, false, LocalGold},
    {"ShortIvSignedInOverAnOlderCloud", &BuildSettings::saveIv, 8, Later, CloudGold, Earlier, true, LocalGold},
    {"LongIvSignedInUnderANewerCloud", &BuildSettings::saveIv, 17, Earlier, CloudGold, Later, true, Earned},
    {"ShortKeyAtTheFirstSignIn", &BuildSettings::saveKey, 20, Later, Absent, Never, true, LocalGold},
};
INSTANTIATE_TEST_SUITE_P(Saves, KeyOfAnotherLength, testing::ValuesIn(Misfits),
                         [](const auto& each) { return each.param.name; });

}
