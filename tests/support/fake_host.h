#pragma once

#include "host/api/auftrag.h"
#include "host/api/definitionsdaten.h"
#include "host/api/factories.h"
#include "host/api/settings.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

// A host in memory. Tests arrange it and look at it through its public members.
namespace tolvaren::test {

namespace iface = zaro::plugin2::iface;

struct FakeParameter final : iface::IAuftragsParameter {
    std::string getDateiname() const override { return dateiname; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isAuthentifiziert() const override { return authentifiziert; }
    bool isTestfall() const override { return testfall; }
    void setEmpfaengerId(std::string id) override { empfaengerId = std::move(id); }
    void setEmpfaenger(std::string text) override { empfaenger = std::move(text); }
    bool isTeilpruefung() const override { return teilpruefung; }
    bool isFehlerAusgeben() const override { return fehlerAusgeben; }
    bool isHinweiseAusgeben() const override { return hinweiseAusgeben; }
    bool isTelenummerAusgeben() const override { return telenummerAusgeben; }
    bool isOrdnungsbegriffAusgeben() const override { return ordnungsbegriffAusgeben; }
    bool isDruckAngefordert() const override { return druckAngefordert; }
    bool isVorschau() const override { return vorschau; }
    bool isOhneDokumentTyp() const override { return ohneDokumentTyp; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    std::string getFusstext() const override { return fusstext; }

    std::string dateiname, uebermittlungszeitpunkt, herstellerId, testmerker, hashcode, versandart;
    std::string empfaengerId, empfaenger, pdfDateiname, fusstext;
    bool authentifiziert = true, fehlerAusgeben = true, hinweiseAusgeben = true;
    bool telenummerAusgeben = true, ordnungsbegriffAusgeben = true;
    bool testfall = false, teilpruefung = false, druckAngefordert = false, vorschau = false, ohneDokumentTyp = false;
};

struct FakeAuftrag final : iface::IAuftrag {
    std::string_view getEingabe() const override { return eingabe; }
    iface::IAuftragsParameter& getParameter() override { return parameter; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> liste) override { nutzdaten = std::move(liste); }
    void setDatenTeil(std::string_view range) override { datenTeil = range; }
    void setTransferdaten(std::string text) override { transferdaten = std::move(text); }

    std::string eingabe;
    FakeParameter parameter;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    std::string_view datenTeil;
    std::optional<std::string> transferdaten;
};

/// Knows the Land 91, "BY", and all its offices.
struct FakeDefinitionsdaten final : iface::IDefinitionsdaten {
    std::optional<std::string> konvertiereSteuernummer(std::string_view steuernummer) const override
    {
        const std::string text(steuernummer);
        if (text.size() != 13 || !text.starts_with("91")) {
            return std::nullopt;
        }
        return text.substr(1, 3) + "/" + text.substr(5, 3) + "/" + text.substr(8);
    }
    std::optional<iface::FinanzamtAdresse> getFinanzamtAdresse(std::string_view bufa) const override
    {
        if (!bufa.starts_with("91")) {
            return std::nullopt;
        }
        return iface::FinanzamtAdresse{"Finanzamt " + std::string(bufa), nameFortsetzung, {"Weg 1", "80000", "Ort"}};
    }
    bool istBufaBekannt(int bufa) const override { return bufa / 100 == 91; }
    std::string& getText(std::string& text, int land) const override { return text = land == 91 ? "BY" : ""; }
    bool istLaenderkuerzelBekannt(std::string_view kuerzel) const override { return kuerzel == "BY"; }
    iface::Formatierung getFormatierung(int) const override { return {3, 3, 0, 4, "", "/", "/", ""}; }
    iface::Pruefziffernverfahren getPruefziffernverfahren(int, int, int) const override
    {
        return {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
    }
    std::vector<std::pair<std::string, std::string>> getNegativmuster(int) const override { return {}; }
    std::set<std::string> getTelenummerAusschluesse() const override { return telenummerAusschluesse; }

    std::string nameFortsetzung;
    std::set<std::string> telenummerAusschluesse;
};

struct FakeFehlertexte final : iface::IFehlertexte {
    std::string& getFehlertext(std::string& text, iface::RegelFehlerNummer nummer) const override
    {
        return text = "Text " + std::to_string(static_cast<int>(nummer));
    }
};

/// Offers all six factories while it lives. There can be one at a time, for one thread.
class FakeHost final : public iface::ILog {
public:
    FakeHost()
    {
        current = this;
        iface::setFactoryFuncById(iface::factory::Einstellungen, make<iface::IEinstellungen, Settings>);
        iface::setFactoryFuncById(iface::factory::FileSystemObject, make<iface::IFileSystemObject, File>);
        iface::setFactoryFuncById(iface::factory::Fortschritt, make<iface::IFortschritt, Reporter>);
        iface::setFactoryFuncById(iface::factory::SchluesselPruefer, make<iface::ISchluesselPruefer, KeyChecker>);
        iface::setFactoryFuncById(iface::factory::Hersteller, make<iface::IHersteller, Maker>);
        iface::setFactoryFuncById(iface::factory::Log, []() -> iface::ILog* { return current; });
    }
    ~FakeHost() override { iface::clearFactories(); }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    void log(iface::LogLevel level, std::string_view text) override
    {
        lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(text));
        if (level == iface::LogLevel::Error) {
            errors.emplace_back(text);
        }
    }

    std::map<std::string_view, std::variant<std::string, int, bool>> settings; ///< By readable name.
    std::map<std::string, std::string> files;                                  ///< The content by path.
    std::set<std::string> readOnly;                                            ///< Paths, of files or of none yet.
    std::set<std::string> knownMakers;
    std::string validKey;
    static constexpr auto BadKey = static_cast<iface::Rueckgabe>(4711);

    std::vector<std::string> lines;  ///< The log, each line behind its level and a blank.
    std::vector<std::string> errors; ///< The lines of level 4 alone.
    std::vector<std::array<int, 3>> progress;
    int liveObjects = 0; ///< Made by a factory and not yet destroyed.

private:
    static inline FakeHost* current = nullptr;

    template <class Interface, class Object>
    static std::unique_ptr<Interface> make(iface::IServiceKontext*)
    {
        return std::make_unique<Object>();
    }

    template <class Interface>
    struct Counted : Interface {
        Counted() { ++current->liveObjects; }
        ~Counted() override { --current->liveObjects; }
    };

    struct Settings final : Counted<iface::IEinstellungen> {
        template <class T>
        static std::optional<T> find(std::string_view storedName)
        {
            for (const auto& [name, value] : current->settings) {
                if (iface::encodeSettingName(name) == storedName) {
                    return std::get<T>(value);
                }
            }
            return std::nullopt;
        }
        std::optional<std::string> getString(std::string_view name) const override { return find<std::string>(name); }
        std::optional<int> getInt(std::string_view name) const override { return find<int>(name); }
        std::optional<bool> getBool(std::string_view name) const override { return find<bool>(name); }
    };

    struct File final : Counted<iface::IFileSystemObject> {
        std::string getPath() const override { return path; }
        void setPath(std::string_view text) override { path = text; }
        bool create() override
        {
            if (current->readOnly.contains(path)) {
                return false;
            }
            current->files[path].clear();
            return true;
        }
        void remove() override { current->files.erase(path); }
        std::optional<std::string> lese() const override
        {
            return current->files.contains(path) ? std::optional(current->files[path]) : std::nullopt;
        }
        bool access(iface::AccessMode mode) const override
        {
            return mode == iface::AccessMode::Exists ? current->files.contains(path)
                                                     : !current->readOnly.contains(path);
        }

        std::string path;
    };

    struct Reporter final : Counted<iface::IFortschritt> {
        void report(iface::Phase phase, int done, int total) override
        {
            current->progress.push_back({static_cast<int>(phase), done, total});
        }
    };

    struct KeyChecker final : Counted<iface::ISchluesselPruefer> {
        iface::Rueckgabe check(std::string_view key) override
        {
            return key == current->validKey ? iface::Rueckgabe::Ok : BadKey;
        }
    };

    struct Maker final : Counted<iface::IHersteller> {
        void setSchluessel(std::string_view schluessel) override { id = schluessel; }
        bool hatZustand(int zustand) const override { return zustand == 4 && current->knownMakers.contains(id); }

        std::string id;
    };
};

} // namespace tolvaren::test
