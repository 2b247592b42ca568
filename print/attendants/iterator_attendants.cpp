#include "print/attendants/iterator_attendants.h"

#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/variablen.h"

#include <algorithm>
#include <climits>

namespace zaro::print2 {
namespace {

using namespace businesslogic::formatter;
using qir2::logDetail;
using qir2::logError;

constexpr std::string_view AbstandFaellig = "setzeAbstandVorErstemFeld";
constexpr std::string_view AbstandVariable = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr std::string_view StandardAbstand = "5";
/// The Kennzahl under which a Sachbereich is captured.
constexpr std::string_view SachbereichSchluessel = "99";

void setzeAbstandVorErstemFeld(const FormatState& state, FormatStateVariables& local)
{
    if (local.getIntVariable(AbstandFaellig) != 1) {
        return;
    }
    const std::optional<std::string> abstand = local.getStringVariable(AbstandVariable);
    if (!abstand) {
        logDetail("Abstandswert nicht als Variable '", AbstandVariable,
                  "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", StandardAbstand);
    }
    local.setStringVariable("haru.platzDavor", abstand ? *abstand : StandardAbstand);
    FormatStateVariables* block = state.getBlockVariables();
    (block != nullptr ? *block : local).setIntVariable(AbstandFaellig, 0);
}

void setzeSpalte(FormatStateVariables& local, std::string_view name, const std::string& wert)
{
    local.setStringVariable(name, wert);
    logDetail('\t', name, "\t:\t", wert);
}

} // namespace

FormatStateVariables* BasicIteratorAttendant::getVariables(const FormatState& state, Scope scope)
{
    if (state.getVariables(scope) == nullptr) {
        logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - wird ignoriert!");
    }
    return state.getVariables(scope);
}

const DataSetServiceZaroDataImpl* BasicIteratorAttendant::getDataSetService(const FormatState& state)
{
    if (state.getDataSetService() == nullptr) {
        logError("Kann Service ", DataSetServiceZaroDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf ZaroData nicht auffinden - wird ignoriert");
    }
    return state.getDataSetService();
}

void BasicIteratorAttendant::beginBlock(FormatState& state)
{
    if (FormatStateVariables* local = findLocalVariables(state)) {
        local->setIntVariable(AbstandFaellig, 1);
    }
}

void BasicIteratorAttendant::beginFeld(FormatState& state, const DataField& feld)
{
    FormatStateVariables* local = findLocalVariables(state);
    if (local == nullptr) {
        return;
    }
    logDetail("Befuellung des Contexts mit Context-ID=", local->getContextId(),
              "mit Werten aus Feld mit Kennung = ", feld.kennung);
    setzeAbstandVorErstemFeld(state, *local);

    local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), SachbereichSchluessel);
    if (feld.hatSachbereich()) {
        setzeSpalte(*local, getPrintOutput_VAR_FIELD_SB(), feld.sachbereich);
    } else {
        logDetail("Kein Sachbereich fuer Feld mit ID=", feld.kennung, " gesetzt");
    }

    const Formatiert formatiert = formatFeldwert(state, feld);
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), formatiert.wert);
    if (feld.hatKennzahl()) {
        setzeSpalte(*local, getPrintOutput_VAR_FIELD_KZ(), feld.kennzahl);
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), formatiert.kennzahlWert);
    } else {
        logDetail("Keine Kennzahl fuer Feld mit ID=", feld.kennung, " gesetzt");
    }
}

void BasicIteratorAttendant::beginVordruck(FormatState& state, std::string_view name, int nummer)
{
    if (FormatStateVariables* local = getVariables(state, Scope::Local)) {
        local->setStringVariable(key::VordruckNummer, std::to_string(nummer));
        local->setStringVariable("vordruck.name", name);
    }
}

void BasicIteratorAttendant::beginUntersachbereich(FormatState& state, int nummer)
{
    if (FormatStateVariables* local = getVariables(state, Scope::Local)) {
        local->setStringVariable(key::AktuellerUSB, std::to_string(nummer));
    }
}

void BasicIteratorAttendant::beginMziBereich(FormatState& state, int mzi)
{
    if (FormatStateVariables* local = getVariables(state, Scope::Local)) {
        local->setStringVariable("mzibereich.aktuellerMZI", std::to_string(mzi));
        local->setIntVariable(AbstandFaellig, 1);
    }
}

Formatiert BasicIteratorAttendant::formatFeldwert(const FormatState& state, const DataField& feld) const
{
    const Formatter& formatter = FormatterRegistry::getInstance().getFormatter(feld.feldformat);
    FieldContext context{.feld = feld, .state = state};
    if (const FormatStateVariables* local = getVariables(state, Scope::Local)) {
        context.zeitraum = local->getText(key::Veranlagungszeitraum);
    }
    if (const DataSetServiceZaroDataImpl* service = getDataSetService(state)) {
        context.printDaten = service->getPrintDaten();
    } else {
        logError("DataSetService nicht gefunden - wird ignoriert");
    }
    return formatter.format(context);
}

void ErklIteratorAttendant::endFeld(FormatState& state, const DataField& feld)
{
    if (FormatStateVariables* globals = feld.hatSachbereich() ? getVariables(state, Scope::Global) : nullptr) {
        globals->setStringVariable(getContext_KEY_LETZTER_SB(), feld.sachbereich);
        logDetail("Setze >", getContext_KEY_LETZTER_SB(), "< auf >", feld.sachbereich, "<");
    }
}

} // namespace zaro::print2

namespace zaro::ustt93 {

void UStT93GenericIteratorAttendant::beginFeld(print2::FormatState& state, const print2::DataField& feld)
{
    print2::FormatStateVariables* globals = getVariables(state, print2::Scope::Global);
    if (globals == nullptr) {
        return;
    }
    ErklIteratorAttendant::beginFeld(state, feld);
    if (feld.hatKennzahl()) {
        constexpr std::string_view Zaehler = print2::getContext_KEY_FELDMITKZ_NUMMER();
        // A template can set the counter, so it is kept from overflowing.
        const int nummer = std::min(globals->getIntVariable(Zaehler).value_or(0), INT_MAX - 1) + 1;
        qir2::logDetail("Setze ", Zaehler, " auf : ", nummer);
        globals->setIntVariable(Zaehler, nummer);
    }
}

} // namespace zaro::ustt93
