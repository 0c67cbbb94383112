/*
 * Runs the on-device versions of sign-in, cloud save and event recording, and restarts between
 * steps to see what lasts. Requests are tasks, so a helper runs frames until they finish and then
 * takes the result.
 */
#include "engine/EngineTest.h"
#include "engine/storage/FileWriter.h"
#include "online/Online.h"
#include "online/on_device/DeviceServices.h"

using namespace online;

namespace
{

class OnDeviceServices : public EngineTest
{
protected:
    // Uses EXPECT, since ASSERT cannot return a value. A request's failure comes out of here as an
    // exception, which EXPECT_THROW relies on.
    template <class T>
    static T Await(Task<T> task)
    {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    static std::string SignIn()
    {
        Await(Initialize());
        Await(Authentication().SignInAnonymously());
        return Authentication().PlayerId();
    }
};

TEST_F(OnDeviceServices, AnAccountLastsAndItsRecordsAreItsOwn)
{
    const std::string first = SignIn();
    const std::string lock = Await(CloudSave().Save("key", 1));
    // With false the account is remembered, and the next sign-in gets the same id. With true,
    // below, it is forgotten, and the new account cannot see the old key.
    Authentication().SignOut(false);
    Restart();

    EXPECT_EQ(SignIn(), first);
    EXPECT_EQ(Await(CloudSave().Load("key")), Json(1));
    EXPECT_NE(Await(CloudSave().Save("key", 2)), lock);

    Authentication().SignOut(true);
    EXPECT_THROW(Await(CloudSave().Load("key")), RequestFailed);
    const std::string second = SignIn();
    EXPECT_NE(second, first);
    EXPECT_FALSE(Await(CloudSave().Load("key")));
    Restart();
    EXPECT_EQ(SignIn(), second);
}

TEST_F(OnDeviceServices, OnlyTheLatestEventsAreKept)
{
    EventRecorder().StartDataCollection();
    for (int i = 0; i < DeviceEventLog::Capacity + 200; ++i)
    {
        EventRecorder().Record(std::to_string(i), {});
        // Flushing in batches makes the limit hold across several writes. Names count from 0, so
        // with 200 too many, 0 to 199 go and "200" is the oldest left.
        if (i % 500 == 0)
        {
            EventRecorder().Flush();
            FileWriter::Drain();
        }
    }
    Restart();
    const auto names = OnDevice().backend.Query("SELECT name FROM events ORDER BY id");
    ASSERT_EQ(std::ssize(names), DeviceEventLog::Capacity);
    EXPECT_EQ(std::get<std::string>(names[0][0]), "200");
}

}
