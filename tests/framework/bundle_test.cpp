/*
 * Downloads bundles of templates and data from a server on the same machine and checks how they
 * are queued, cached, replaced and refused. Ask starts a load and returns its promise at once, and
 * Await runs frames until it is settled. The server's record of requests shows which loads reached
 * it and which were met from what was already there.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "framework/bundles/bundle_model.h"
#include "tests/framework/framework_test.h"
#include "tests/support/loopback_server.h"

namespace fb {
namespace {

class Bundles : public FrameworkTest {
protected:
    using Load = Promise<IBundleModel::LoadDataPtr>;

    Bundles() {
        first->injectionBinder->Bind<IBundleModel>().To<BundleModel>().ToSingleton();
        model = first->GetComponent<IBundleModel>();
        Serve("/a",
              R"({"templates": {"Crate": {"position": [1, 2, 3], "children": {"Lid": {}}}}, "data": {"Price": 5}})");
        Serve("/b", R"({"templates": {"Sign": {"extends": "Ui/Label"}}})");
    }

    void Serve(const std::string& path, std::string body) { server.Serve(path, {200, {}, std::move(body)}); }
    Load Ask(std::string name, const std::string& path) {
        return model->LoadBundle(std::move(name), server.Url(path), true);
    }
    Load Await(Load load) {
        // The server answers in real time, so each frame sleeps a millisecond to let it work.
        // After 20,000 frames the load comes back even if it is unsettled.
        for (int frame = 0; frame < 20'000 && !load.IsDone(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return load;
    }

    LoopbackServer server;
    std::shared_ptr<IBundleModel> model;
};

TEST_F(Bundles, DownloadOneAtATimeAndEachAddressOnce) {
    const Load a = Ask("A", "/a"), again = Ask("Again", "/a"), b = Ask("B", "/b");
    // Runs when the first load ends. The second address must not have been asked for by then,
    // although its load was queued long before.
    a.Then(&owner, [this] { EXPECT_THAT(server.Requests(), ElementsAre("GET /a")); });
    Await(b);
    EXPECT_THAT(server.Requests(), ElementsAre("GET /a", "GET /b"));
    EXPECT_EQ(again.Value(), a.Value());
    // No frame runs between asking and reading, so an address that is already loaded must resolve
    // at once.
    EXPECT_EQ(Ask("Later", "/a").Value(), a.Value());
    EXPECT_EQ(a.Value()->Bundle->LoadData("Price"), Data(5));

    SceneObject* crate = model->GetPrefabByAssetName("A", "Crate")->Instantiate();
    // The template's position of 1, 2, 3 is not taken over by the instance.
    EXPECT_EQ(crate->Position(), kZero);
    EXPECT_TRUE(crate->Find("Lid"));
    EXPECT_FALSE(model->GetPrefabByAssetName("A", "Sign"));
    // The bundle stays under the name that first asked for its address, so Again knows no Crate.
    // This and the line above account for the two errors.
    EXPECT_FALSE(model->GetPrefabByAssetName("Again", "Crate"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Bundles, UnloadingTakesTheTemplatesOnlyIfAskedAndReloadingUsesTheCache) {
    Await(Ask("A", "/a"));
    const Handle<SceneObject> kept = model->GetPrefabByAssetName("A", "Crate");
    // With false the bundle is forgotten but its templates live on, so kept still holds at the
    // end.
    model->Clear("A", false);
    EXPECT_FALSE(model->GetBundleByName("A"));
    EXPECT_EQ(log.Count("Bundle not found by name :A"), 1);

    const auto reloaded = Await(Ask("A", "/a")).Value();
    const Handle<SceneObject> replaced = model->GetPrefabByAssetName("A", "Crate");
    // Loading another address under the same name replaces the bundle: the old template goes, and
    // the earlier result loses its Bundle.
    Await(Ask("A", "/b"));
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(reloaded->Bundle);
    EXPECT_TRUE(model->GetPrefabByAssetName("A", "Sign"));
    EXPECT_THAT(server.Requests(), ElementsAre("GET /a", "GET /b"));

    BundleModel nextRun;
    first->injectionBinder->injector.Inject(nextRun);
    // A new model has nothing in memory and is told false, so it downloads the address again as
    // the third request.
    EXPECT_TRUE(Await(nextRun.LoadBundle("A", server.Url("/a"), false)).IsResolved());
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Bundles, AFailureRejectsOnlyItselfAndLeavesTheLoadedBundle) {
    const auto loaded = Await(Ask("A", "/a")).Value();
    const auto secret = dataFolder.path / "secret";
    // The file really exists, so the error about no asset shows that a bundle may not reach it,
    // not that it is absent.
    std::ofstream(secret.string() + ".json") << "{}";
    Serve("/garbage", "<html>\xFF");
    Serve("/empty", "{}");
    Serve("/faulty", R"({"templates": {"Fine": {}, "Odd": {"components": {"Unheard": {}}}}})");
    Serve("/prying", fmt::format(R"({{"data": {{"Loot": {{"extends": "{}"}}}}}})", secret.string()));
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string refusing = LoopbackServer().Url("/a");

    std::vector<Load> failures{model->LoadBundle("A", refusing, true)};
    for (const char* path : {"/missing", "/garbage", "/empty", "/faulty", "/prying"})
        failures.push_back(Ask("A", path));
    for (const Load& load : failures) load.Catch(&owner, [this](const std::string& error) { journal->Write(error); });

    // Loads run one after another, so once this last one is settled the six failures are too, in
    // the order asked.
    EXPECT_TRUE(Await(Ask("../../B", "/b")).IsResolved());
    EXPECT_THAT(journal->Take(), ElementsAre(testing::Not(IsEmpty()), HasSubstr("404"), HasSubstr("parse error"),
                                             HasSubstr("no bundle"), HasSubstr("Unheard"), HasSubstr("no asset")));
    EXPECT_EQ(log.Count("A bundle loading problem. "), 6);
    EXPECT_EQ(model->GetBundleByName("A"), loaded);
    EXPECT_TRUE(model->GetPrefabByAssetName("A", "Crate"));
    // One file is for A and one for this B. The failures leave none, and the dots in the name do
    // not lead out of the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path / "BundleCache"), {}), 2);
}

TEST(BundleVersion, IsTheDigitsOfTheProgramsVersion) {
    // The dots are dropped and the digits joined, so 2, 10 and 1 read as 2101.
    EXPECT_EQ(BundleModel::VersionBaseOf("2.10.1"), 2101);
    EXPECT_THROW(BundleModel::VersionBaseOf("2.1-beta"), std::invalid_argument);
}

}  // namespace
}  // namespace fb
