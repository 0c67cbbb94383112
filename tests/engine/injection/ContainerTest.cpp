/*
 * Checks the order in which a scene's objects are built, injected and disposed, and how a factory
 * mixes its own argument with services. ShopInstaller supplies the bindings, the fixture builds a
 * small tree around it, and hooks append words to the shared trace, which the test compares as one
 * string.
 */
#include "engine/EngineTest.h"
#include "engine/injection/Factory.h"
#include "engine/injection/Installer.h"

namespace
{

std::string trace;

struct Till;

// Till takes a Wallet in its constructor, so Wallet gets its Till later through Construct; two
// constructors that needed each other could never be satisfied.
struct Wallet : Object
{
    void Construct(Till& owner) { till = &owner; }
    void Initialize() { trace += "start "; }
    void Dispose() { trace += "dispose "; }

    Till* till = nullptr;
};

struct Till
{
    explicit Till(Wallet& wallet) : wallet(wallet) {}

    Wallet& wallet;
};

struct Label
{
    std::string text;
};

struct Box : Behaviour
{
    void Construct(Label given, Wallet& services)
    {
        label = given;
        wallet = services;
    }

    Label label;
    Ref<Wallet> wallet;
};

struct Clerk : Behaviour
{
    void Construct(Till&) { trace += "inject "; }
    void OnCreate() override { trace += "create "; }
};

struct BoxFactory : Factory<Box, Label>
{
    using Factory::Factory;
};

struct ShopInstaller : Installer
{
    void InstallBindings(Container& container) override
    {
        container.Bind<Till>().Eager();
        container.Bind<Wallet>().WithHooks().Eager();
        container.Bind<BoxFactory>().From(Template{"Box", [](Node& node) { node.Add<Box>(); }});
    }
};

struct ContainerTest : EngineTest
{
    ContainerTest()
    {
        // The trace is a global shared by the tests, so words left by the previous one must go
        // before the tree is built.
        trace.clear();
        NewNode("Shop").Build([](Node& shop) {
            shop.Child("On").Add<Clerk>();
            shop.Child("Off").SetActive(false).Add<Clerk>();
            shop.Add<ShopInstaller>();
        });
    }
};

TEST_F(ContainerTest, InjectsTheWholeTreeBeforeAnyHookAndDisposesAtTheEnd)
{
    EXPECT_EQ(Service<Till>().wallet.till, &Service<Till>());
    Quit();
    // Both clerks are injected, but only the one on the active node is created; Wallet's hooks
    // give the start and, on Quit, the dispose.
    EXPECT_EQ(trace, "inject inject create start dispose ");
}

TEST_F(ContainerTest, AFactoryIsMadeOnRequestAndPassesItsArgument)
{
    EXPECT_FALSE(Container::Current().HasCreated<BoxFactory>());
    const Box& milk = Service<BoxFactory>().Create({"milk"});
    const Box& tea = Service<BoxFactory>().Create({"tea"});
    EXPECT_EQ(milk.label.text + tea.label.text, "milktea");
    EXPECT_EQ(milk.wallet, Ref(Service<Wallet>()));
    // A Label reaches Box only as the argument of Create; it has no binding, so asking for it as a
    // service throws.
    EXPECT_THROW(Service<Label>(), InvalidOperation);
}

}
