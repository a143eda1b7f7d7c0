/*
 * Feeds small hand-made assemblies of annotated types to the first context's implicit binder and
 * checks which bindings and mediators come out. Each test adds types with their annotations and
 * then scans, and the order of both matters when several types claim the same interface. The last
 * test leaves annotations aside and follows data assets through two short-lived keepers, which
 * must fill the injected fields of the loaded assets.
 */
#include "engine/core/assets.h"
#include "framework/context/implicit_binder.h"
#include "framework/data_assets/data_asset.h"
#include "framework/data_assets/data_asset_injection.h"
#include "framework/kernel/errors.h"
#include "tests/framework/framework_test.h"

namespace fb {
namespace scanned {

struct IHorn {
    virtual ~IHorn() = default;
    virtual std::string Sound() const = 0;
};
struct Beeper : IHorn {
    std::string Sound() const override { return "beep"; }
};
struct Bell {};
struct LampView : MVCView {};
struct LampMediator : Mediator<LampView> {};

namespace loud {
// Lies in a nested namespace so that a scan can reach it through its parent or name it directly.
struct Siren : Injectable, IHorn {
    std::string Sound() const override { return "wail"; }
};
}  // namespace loud
}  // namespace scanned

struct ReportingAsset : DataAsset, IInjectableDataAsset {
    // Each asset of this type has the same name, so two that want to register collide.
    std::string name() const override { return "Report"; }
    bool shouldRegister() const override { return isWanted; }
    void ListFields(Fields& fields) override { fields("isWanted", isWanted); }
    // Fails the test if injection ever calls it.
    void PostConstruct() override { ADD_FAILURE() << "assets are not post-constructed"; }

    Inject<Journal> journal{this};
    // Read from the asset's text under the same name; an asset that leaves it out is registered.
    bool isWanted = true;
};

namespace {

using namespace scanned;
using enum InjectionBindingScope;

class ImplicitBinding : public FrameworkTest {
protected:
    // The default is only the beginning of a name: "fb::scan" takes in both fb::scanned and
    // fb::scanned::loud.
    void Scan(const std::vector<std::string>& namespaces = {"fb::scan"}) {
        first->implicitBinder->Assembly = &assembly;
        first->implicitBinder->ScanForAnnotatedClasses(namespaces);
    }

    AnnotatedAssembly assembly;
};

TEST_F(ImplicitBinding, AnImplementationBeatsADefaultAndABindingByHandBeatsBoth) {
    // Siren is bound twice, as IHorn and under its own type across contexts. Both lead to one
    // object, which is why the second context's Siren equals the first context's IHorn. It is
    // added before the default, so a rule by which the last one wins would give "beep".
    assembly.Add<loud::Siren>().With(Implements<IHorn>{}, Implements<>{CROSS_CONTEXT});
    assembly.Add<IHorn>().With(ImplementedBy<Beeper>{});
    Scan({"other"});
    EXPECT_FALSE(first->GetComponent<IHorn>());

    Scan();
    EXPECT_EQ(first->GetComponent<IHorn>()->Sound(), "wail");
    MVCContext& second = AddContext("Second");
    EXPECT_EQ(second.GetComponent<loud::Siren>(), first->GetComponent<IHorn>());

    // Binding by hand over a scanned binding does not throw, and the scan that follows leaves it
    // in place.
    first->injectionBinder->Bind<IHorn>().To<Beeper>();
    Scan();
    EXPECT_EQ(first->GetComponent<IHorn>()->Sound(), "beep");
}

TEST_F(ImplicitBinding, NamespacesAreTakenInTheGivenOrderAndNamesAreKept) {
    assembly.Add<loud::Siren>().With(Implements<IHorn>{});
    assembly.Add<Beeper>().With(Implements<IHorn>{});
    assembly.Add<Bell>().With(Implements<>{SINGLE_CONTEXT, "door"});
    Scan();
    // Within one scanned name the type added last wins, which is Beeper. In the next scan
    // fb::scanned::loud is given last, so Siren wins although it was added first.
    EXPECT_EQ(first->GetComponent<IHorn>()->Sound(), "beep");
    Scan({"fb::scanned", "fb::scanned::loud"});
    EXPECT_EQ(first->GetComponent<IHorn>()->Sound(), "wail");

    // The name is part of the key, so asking without "door" finds nothing, and the single-context
    // scope hides Bell from the second context.
    EXPECT_TRUE(first->GetComponent<Bell>("door"));
    EXPECT_FALSE(first->GetComponent<Bell>());
    EXPECT_FALSE(AddContext("Second").GetComponent<Bell>("door"));
}

TEST_F(ImplicitBinding, AViewAnnotatedFromBothSidesGetsOneMediator) {
    assembly.Add<LampView>().With(MediatedBy<LampMediator>{});
    assembly.Add<LampMediator>().With(Mediates<LampView>{});
    Scan();
    SceneObject* lamp = SceneObject::Create("Lamp", first->RootObject());
    lamp->Add<LampView>();
    // The view and the mediator name each other, which amounts to two requests for the same pair;
    // only one mediator may be added.
    EXPECT_EQ(lamp->GetAll<LampMediator>().size(), 1u);
}

TEST_F(ImplicitBinding, FaultyAnnotationsAreNamed) {
    const auto scan = [this] {
        // Takes the types out of the fixture and leaves it empty, so each case below holds just
        // its own faulty annotation. The first call finds nothing to take and passes a null
        // assembly.
        const AnnotatedAssembly faulty = std::exchange(assembly, {});
        first->implicitBinder->Assembly = faulty.types.empty() ? nullptr : &faulty;
        first->implicitBinder->ScanForAnnotatedClasses({"fb"});
    };
    EXPECT_THAT(scan, ThrowsWith<InjectionException>("Assembly was not initialized yet"));
    assembly.Add<IHorn>().With(ImplementedBy<Bell>{});
    EXPECT_THAT(scan,
                ThrowsWith<InjectionException>("Default Type: Bell does not implement annotated interface IHorn"));
    assembly.Add<Bell>().With(Implements<IHorn>{});
    EXPECT_THAT(scan, ThrowsWith<InjectionException>("Annotated type Bell does not implement Default Interface IHorn"));
    assembly.Add<LampView>().With(MediatedBy<void>{});
    EXPECT_THAT(scan, ThrowsWith<MediationException>("view of type: LampView due to null MediatorType"));
    assembly.Add<LampMediator>().With(Mediates<void>{});
    EXPECT_THAT(scan, ThrowsWith<MediationException>("Mediator of type: LampMediator due to null ViewType"));
}

TEST_F(ImplicitBinding, DataAssetsAreInjectedOnceAlsoByTheKeeperOfALaterScene) {
    // The type must be known by name before the texts below can be loaded as this class.
    DataAsset::Subclasses().Add<ReportingAsset>();
    Assets::Provide("Early", R"({"type": "ReportingAsset"})");
    Assets::Provide("Late", R"({"type": "ReportingAsset"})");
    Assets::Provide("Unwanted", R"({"type": "ReportingAsset", "isWanted": false})");
    Assets::Provide("Prices", R"({"type": "RD_IntDictionary", "List": {"tent": 5}})");
    // Plays one short scene: the keeper gets frames in which to inject its assets and is then
    // destroyed. The doubled braces are how fmt writes a single brace.
    const auto keep = [this](std::string_view paths) {
        SceneObject* keeper = Spawn(fmt::format(R"({{"components": {{"InjectableDataAssetRoot": {{}},
            "InjectableDataAssetKeeper": {{"dataAssetRoot": ".", "dataAssets": [{}]}}}}}})",
                                                paths));
        RunFrames();
        keeper->Destroy();
        RunFrames();
    };
    const auto journalOf = [](const char* path) {
        // Loading the path again must give the object that the keeper injected, or its journal
        // would be empty.
        return dynamic_cast<ReportingAsset&>(*DataAsset::Load(path)).journal.Shared();
    };
    keep(R"("Prices", "Early", "Unwanted")");
    // Early is listed a second time, and Late has the same name as Early. Across both scenes the
    // message about a registered name still comes only once, and Late is injected all the same.
    keep(R"("Early", "Late")");

    EXPECT_EQ(journalOf("Early"), journal);
    EXPECT_EQ(journalOf("Late"), journal);
    EXPECT_FALSE(journalOf("Unwanted"));
    EXPECT_EQ(log.Count("Starting the injection"), 2);
    EXPECT_EQ(log.Count("[Report] is already registered"), 1);
    EXPECT_EQ(dynamic_cast<RD_IntDictionary&>(*DataAsset::Load("Prices")).List.at("tent"), 5);
}

}  // namespace
}  // namespace fb
