#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/fixations/base_fixation.h"
#include "util/text/numbers.h"
#include "util/text/strings.h"

// What `BaseFixation2` exports of a sender's address.
namespace zaro::print2::businesslogic {
namespace {

using Wert = std::optional<std::string>;

std::string anhang(const Wert& wert)
{
    return wert ? " " + *wert : "";
}

struct Anschrift {
    std::string strasse;
    std::string plzOrt;
};

/// Writes the variables of one sender.
class AbsenderExport {
public:
    AbsenderExport(SimplyTypedMap& exportMap, int nummer)
        : exportMap_(exportMap), prefix_("export.absender." + std::to_string(nummer))
    {}

    void set(const char* suffix, std::string_view wert) { exportMap_.setStringVariable(prefix_ + suffix, wert); }

    void set(const Anschrift& anschrift)
    {
        if (!anschrift.strasse.empty()) {
            set(".strasseMitHausNr", anschrift.strasse);
        }
        set(".plzort", anschrift.plzOrt);
    }

    void setKontakt(BaseFixation2& fixation, const FormatState& state, const SimplyTypedMap& variablen,
                    const std::string& telefonId, const std::string& emailId)
    {
        fixation.exportDataField(state, telefonId, exportMap_, prefix_ + ".telefonnr", true,
                                 variablen.getText("absender.prefix.telefonnr"));
        if (!emailId.empty()) {
            fixation.exportDataField(state, emailId, exportMap_, prefix_ + ".email", true,
                                     variablen.getText("absender.prefix.email"));
        }
    }

private:
    SimplyTypedMap& exportMap_;
    std::string prefix_;
};

const DataSetServiceZaroDataImpl* findService(const FormatState& state)
{
    if (state.getDataSetService() == nullptr) {
        qir2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return state.getDataSetService();
}

Anschrift anschriftAus(const DataSetServiceZaroDataImpl& service, const AbsenderFelder& felder)
{
    const auto wert = [&](const std::string& id) { return findWert(service, id); };
    const Wert hausnummer = wert(felder.hausnummer);
    const std::string strasse = wert(felder.strasse).value_or("") +
                                (hausnummer ? " " + util::stripLeadingZeros(*hausnummer) : "") +
                                anhang(wert(felder.hausnummerZusatz));
    const Wert ort = wert(felder.ort);
    const Wert abweichenderOrt = wert(felder.abweichenderOrt);
    const std::string zustellort = anhang(abweichenderOrt ? abweichenderOrt : ort);

    if (const Wert plz = wert(felder.plz)) {
        return {strasse, *plz + anhang(ort)};
    }
    if (const Wert plz = wert(felder.auslandsPlz)) {
        return {strasse, *plz + anhang(ort) + anhang(wert(felder.ortZusatz))};
    }
    if (const Wert plz = wert(felder.grosskundenPlz)) {
        return {strasse, *plz + zustellort};
    }
    if (const Wert postfach = wert(felder.postfach)) {
        return {"Postfach " + *postfach, wert(felder.postfachPlz).value_or("") + zustellort};
    }
    return {strasse, ""};
}

Anschrift anschriftAus(const DataSetServiceZaroDataImpl& service, const AbsenderListen& listen)
{
    const auto wert = [&](const std::string& name) { return findWert(service, listen.basisPfad + name); };
    const auto zeile = [&](const auto& liste, std::initializer_list<int> positionen) {
        std::string text;
        for (const int position : positionen) {
            text += anhang(wert(liste[position]));
        }
        return util::trim(text);
    };

    if (wert(listen.inland[4])) {
        return {zeile(listen.inland, {0, 1, 2}), zeile(listen.inland, {4, 5})};
    }
    if (wert(listen.ausland[4])) {
        return {zeile(listen.ausland, {0, 1, 2}), zeile(listen.ausland, {6, 4, 5})};
    }
    if (const Wert postfach = wert(listen.postfach[7])) {
        return {util::trim("Postfach " + *postfach), zeile(listen.postfach, {4, 5})};
    }
    return {};
}

std::string nameAus(const DataSetServiceZaroDataImpl& service, const AbsenderListen& listen, int art)
{
    const auto teil = [&](int position) { return findWert(service, listen.basisPfad + listen.person[position]); };
    switch (art) {
    case 0: {
        const Wert erster = teil(0);
        return (erster ? *erster + " " : "") + teil(3).value_or("") + anhang(teil(4));
    }
    case 1:
    case 3: return teil(4).value_or("");
    case 2: return teil(1).value_or("");
    default: return {};
    }
}

} // namespace

bool BaseFixation2::exportAbsender(const FormatState& state, const SimplyTypedMap& variablen, SimplyTypedMap& exportMap,
                                   int nummer, std::string_view ueberschrift, const AbsenderFelder& felder)
{
    const DataSetServiceZaroDataImpl* service = findService(state);
    if (service == nullptr) {
        return false;
    }
    const Wert nameA = findWert(*service, felder.nameA);
    const Wert nameC = findWert(*service, felder.nameC);
    if (!nameA && !nameC) {
        return false;
    }
    const std::string name = (nameA ? *nameA + " " : "") + findWert(*service, felder.nameB).value_or("");

    AbsenderExport absender(exportMap, nummer);
    absender.set(".name", nameC ? util::trim(name + " " + *nameC) : name);
    absender.set(".ueberschrift", ueberschrift);
    absender.set(anschriftAus(*service, felder));
    absender.setKontakt(*this, state, variablen, felder.telefon, felder.email);
    return true;
}

void BaseFixation2::exportAbsenderDaten(const FormatState& state, const SimplyTypedMap& variablen,
                                        SimplyTypedMap& exportMap, int nummer, std::string_view ueberschrift, int art,
                                        const AbsenderListen& listen)
{
    const DataSetServiceZaroDataImpl* service = findService(state);
    if (service == nullptr) {
        return;
    }
    AbsenderExport absender(exportMap, nummer);
    absender.set(".ueberschrift", ueberschrift);
    const std::string name = nameAus(*service, listen, art);
    if (name.empty()) {
        return;
    }
    absender.set(".name", util::trim(name));
    absender.set(anschriftAus(*service, listen));
    const std::string& email = listen.person[8];
    absender.setKontakt(*this, state, variablen, listen.basisPfad + listen.person[7],
                        email.empty() ? email : listen.basisPfad + email);
}

} // namespace zaro::print2::businesslogic
