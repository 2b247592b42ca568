/*
 * Loads the built shared library and talks to it through its exported functions. The fixture is
 * itself the registry: during initialisation the library calls back into it, and it records
 * versions, export names and service details. Tests then create services by looking up the
 * recorded export name, so initialisation has to come first. Objects whose code lives in the
 * library have to be gone before its handle is closed.
 */
#include "host/api/module.h"
#include "platform/compression.h"
#include "tests/plugin/fixture.h"

#include <dlfcn.h>

namespace zaro::qir2 {
namespace {

using iface::ServiceType;
using testing::Pair;

/// The built module, loaded and initialised as a host would.
class Module : public PluginTest, public iface::IPluginRegistry {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves function symbols while loading, so an undefined one fails here and not
        // in the middle of a test. RTLD_LOCAL keeps the library's symbols out of later look-ups by
        // others.
        handle.reset(dlopen(TOLVAREN_MODULE, RTLD_NOW | RTLD_LOCAL));
        ASSERT_NE(handle, nullptr) << dlerror();
        // The call runs setVersions and registerService on this object, so the maps are filled
        // when it returns.
        ASSERT_TRUE(find<iface::InitializeExport>(iface::InitializeExportName)(this));
    }

    void setVersions(std::string_view product, std::string_view file, std::string_view api) override
    {
        versions = {std::string(product), std::string(file), std::string(api)};
    }

    void registerService(ServiceType type, std::string_view exportName, std::string_view pluginName,
                         const iface::ServiceInfo& info) override
    {
        EXPECT_EQ(pluginName, "USt_2021");
        exportNames[type] = exportName;
        infos[type] = info;
    }

    // The cast is unchecked: Function has to match the real signature of the export.
    template <class Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(dlsym(handle.get(), name));
    }

    // A type that was not registered makes at() throw. The raw pointer that the export returns is
    // owned by the caller from here on, and the service takes over the context in owned.
    template <class Service>
    std::unique_ptr<Service> create(ServiceType type, iface::IServiceKontext* owned = nullptr) const
    {
        return std::unique_ptr<Service>(find<iface::ServiceExport<Service>>(exportNames.at(type).c_str())(owned));
    }

    // Closing happens through the deleter, on reset or with the fixture.
    std::unique_ptr<void, int (*)(void*)> handle{nullptr, dlclose};
    std::vector<std::string> versions;
    std::map<ServiceType, std::string> exportNames;
    std::map<ServiceType, iface::ServiceInfo> infos;
};

TEST_F(Module, RegistersFourServices)
{
    // The list starts with a 9 to show that the export appends its type 2 and keeps what is there.
    std::list<int> types{9};
    find<iface::GetTypesExport>(iface::GetTypesExportName)(types);
    EXPECT_THAT(types, ElementsAre(9, 2));
    EXPECT_THAT(versions, ElementsAre("33, 3, 6, 0", "2021, 2, 21, 1", "33.0.0.0"));

    const iface::ServiceInfo info{{"Datenart", "T93"},
                                  {"Label-Information", "3.0"},
                                  {"QIR Runtime-Version", "39_0"},
                                  {"Veranlagungszeitraum", "2021"}};
    iface::ServiceInfo withTemplate = info;
    withTemplate["Druckvorlage-Information"] = "2021_T93.xml*3.0";
    // The map iterates in the order of the enumerators, so ElementsAre depends on that order. Data
    // processing alone carries the print template entry.
    EXPECT_THAT(infos, ElementsAre(Pair(ServiceType::SelectList, info), Pair(ServiceType::DataProcessing, withTemplate),
                                   Pair(ServiceType::ProcessingInfo, info), Pair(ServiceType::SchemaResolver, info)));
}

TEST_F(Module, ServiceOwnsItsContext)
{
    struct Kontext final : iface::IServiceKontext {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    auto* kontext = new Kontext;
    // The weak pointer tells whether the context was destroyed without touching the deleted
    // object: the token dies with its Kontext.
    const std::weak_ptr<int> alive = kontext->token;
    auto service = create<iface::ISelectListService>(ServiceType::SelectList, kontext);
    EXPECT_EQ(service->getContext(), kontext);
    service.reset();
    EXPECT_TRUE(alive.expired());
}

TEST_F(Module, PropertiesCanBeAddedButNotChanged)
{
    const auto service = create<iface::IProcessingInfoService>(ServiceType::ProcessingInfo);
    EXPECT_EQ(service->getInfo("neu"), std::nullopt);
    // The first two keys exist already and keep their values without an error; "neu" is unknown
    // and is stored.
    for (const char* key : {"isBetaVersion", "allowPrinting", "neu"}) {
        service->setInfo(key, "x");
    }
    EXPECT_EQ(service->getInfo("isBetaVersion"), "false");
    EXPECT_EQ(service->getInfo("allowPrinting"), "true");
    EXPECT_EQ(service->getInfo("neu"), "x");
}

TEST_F(Module, ResolvesSchemasByTheirExactNames)
{
    const auto service = create<iface::ISchemaResolverService>(ServiceType::SchemaResolver);
    const std::pair<const char*, const char*> schemas[] = {
        {"dravik11_50_extern.xsd", R"(name="Dravik")"},
        {"T93-2021-Nutzdaten.xsd", R"(name="NutzdatenCType")"},
        {"T93-2021.xsd", R"(name="T93")"},
    };
    for (const auto& [name, declaration] : schemas) {
        const iface::CompressedSchema schema = service->resolveSchema(name).value();
        // The schema bytes are compressed, and unpacking needs the plain size that comes with
        // them. value() throws if a name or the data does not resolve.
        EXPECT_THAT(tolvaren::platform::uncompress({schema.bytes, schema.plainSize}).value(), HasSubstr(declaration));
    }
    EXPECT_EQ(service->getMainSchema(), "./dravik11_50_extern.xsd");
    // The main schema's name starts with "./", which the look-up does not strip, and upper and
    // lower case count as well.
    EXPECT_FALSE(service->resolveSchema(service->getMainSchema()));
    EXPECT_FALSE(service->resolveSchema("t93-2021.xsd"));
}

TEST_F(Module, UnloadsAfterUse)
{
    auto service = create<iface::IDravikDataProcessingService>(ServiceType::DataProcessing);
    auftrag.eingabe = R"(<Dravik><DatenTeil><Nutzdatenblock><Nutzdaten><T93 version="2021"/></Nutzdaten>)"
                      "</Nutzdatenblock></DatenTeil></Dravik>";
    std::string document;
    std::string text;
    EXPECT_EQ(service->read(auftrag), Rueckgabe::Ok);
    // A declaration without fields can be read but breaks rules, so this call takes the library
    // through a real check before it is unloaded.
    EXPECT_EQ(service->process(auftrag, definitionsdaten, fehlertexte, document, text), Rueckgabe::RegelFehler);

    // The request's data and the service go first, because their destructors may run code of the
    // library that handle.reset() unmaps.
    auftrag.nutzdaten.reset();
    service.reset();
    handle.reset();
    // RTLD_NOLOAD returns a handle only if the library is still in memory, so null proves that
    // nothing keeps it loaded.
    EXPECT_EQ(dlopen(TOLVAREN_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
} // namespace zaro::qir2
