/*
 * Evaluates conditions on the current field and on the global print variables. The helpers of
 * Basic_Bedingung do the single tests and log what is missing, and the evaluate methods combine
 * them, stopping at the first one that fails. Nothing here changes the state, so the results rest
 * on what was stored there before, such as the last Sachbereich, the number of the field with a
 * Kennzahl, the operating mode and the signature.
 */
#include "print/expressions/bedingungen.h"

#include "host/api/print/errors.h"
#include "plugin/base/host/log.h"
#include "print/variablen.h"
#include "util/text/characters.h"

namespace zaro::print2 {
namespace {

using qir2::logDetail;
using qir2::logError;

bool istVorhanden(const DataField* item)
{
    if (item == nullptr) {
        logDetail("keine Daten vorhanden");
    }
    return item != nullptr;
}

// The tests for an Untersachbereich need the derived type, hence the cast. dynamic_cast returns
// null for a null pointer as well, so a missing current item throws too.
const DataItemDataField* requireDataItem(const DataSetServiceZaroDataImpl& service)
{
    const auto* item = dynamic_cast<const DataItemDataField*>(service.getCurrentDataItem());
    if (item == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!");
    }
    return item;
}

} // namespace

// A null result has been logged already, so callers just return without a message of their own.
const DataSetServiceZaroDataImpl* Basic_Bedingung::getDataSetService(const FormatState& state)
{
    if (state.getDataSetService() == nullptr) {
        logError("Kann Service ", DataSetServiceZaroDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf ZaroData nicht auffinden - Bedingung wird ignoriert");
    }
    return state.getDataSetService();
}

const FormatStateVariables* Basic_Bedingung::getVariables(const FormatState& state, Scope scope)
{
    if (state.getVariables(scope) == nullptr) {
        logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return state.getVariables(scope);
}

// Accepts null, so callers can pass the current item on without a check.
bool Basic_Bedingung::hatKennzahl(const DataField* item)
{
    if (!istVorhanden(item) || !item->hatKennzahl()) {
        return false;
    }
    logDetail("eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::hatMzi1(const DataField* item)
{
    if (!istVorhanden(item)) {
        return false;
    }
    if (!item->mzi) {
        logDetail("kein Mzi");
    } else if (item->mzi == 1) {
        logDetail("Mzi ist 1");
    }
    // An empty optional does not equal 1, so a field without an mzi gives false here.
    return item->mzi == 1;
}

// The type of the document outranks the field: where istFZDoderKEeU holds, the result is false
// even if the field has an Untersachbereich. Otherwise its presence alone counts, whatever its
// number.
bool Basic_Bedingung::hatUSB(const DataItemDataField* item, const FormatState& state)
{
    if (!istVorhanden(item) || getDataSetService(state) == nullptr) {
        return false;
    }
    const FormatStateVariables* globals = getVariables(state, Scope::Global);
    if (globals == nullptr || istFZDoderKEeU(globals->getText(key::DokumentTyp))) {
        return false;
    }
    logDetail(item->untersachbereich ? "hat USB" : "hat kein USB");
    return item->untersachbereich.has_value();
}

// Compares the current Sachbereich with the one in the global variables and does not update it, so
// several conditions can ask about the same field and get the same answer. With "20" stored, "20"
// gives false and "21" gives true.
bool Basic_Bedingung::istSachbereichswechsel(const FormatState& state)
{
    const auto* service = getDataSetService(state);
    const auto* globals = service != nullptr ? getVariables(state, Scope::Global) : nullptr;
    if (globals == nullptr || !istVorhanden(service->getCurrentDataItem())) {
        return false;
    }
    const DataField& item = *service->getCurrentDataItem();
    // Has to precede the look at the stored value: a field without a Sachbereich is no change,
    // even while nothing is stored.
    if (!item.hatSachbereich()) {
        logDetail("Kein aktueller Sachbereich");
        return false;
    }
    const std::optional<std::string> letzter = globals->getStringVariable(getContext_KEY_LETZTER_SB());
    // Nothing stored means that no earlier Sachbereich is known, and the current one counts as a
    // change.
    if (!letzter) {
        logDetail("Kein vorangangener Sachbereich");
        return true;
    }
    logDetail("Letzter Sachbereich ist=", *letzter);
    if (item.sachbereich == *letzter) {
        return false;
    }
    logDetail("Aktueller Sachbereich ist=", item.sachbereich);
    return true;
}

// The order of the tests decides: a server or an FZD document is false, then a print mode other
// than Live is true, and only in Live does the signature matter. On a client a preview is
// therefore true even if unsigned, while a live print needs value::Ja.
bool Bedingung_nichtFuerFABestimmt::evaluate(const FormatState& state) const
{
    constexpr std::string_view Annahme = " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";
    const auto* globals = getVariables(state, Scope::Global);
    if (globals == nullptr || getDataSetService(state) == nullptr) {
        return false;
    }
    const std::optional<std::string> betriebsmodus = globals->getStringVariable(key::Betriebsmodus);
    // A missing or unknown operating mode is only logged. The evaluation goes on as it would for a
    // client.
    if (!betriebsmodus || betriebsmodus == value::Unbekannt) {
        logError("Es liegt keine Information ueber den Betriebsmodus vor", Annahme);
    }
    if (betriebsmodus == value::Server || globals->getText(key::DokumentTyp) == value::FZD) {
        return false;
    }
    constexpr int Live = static_cast<int>(PrintMode::Live);
    // A missing print mode counts as Live, so the signature decides and the print is not taken for
    // a draft.
    if (globals->getIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE()).value_or(Live) != Live) {
        return true;
    }
    const std::optional<std::string> signiert = globals->getStringVariable(key::IstSigniert);
    if (!signiert) {
        logError("Es liegt keine Information vor, ob der Steuerfall signiert ist", Annahme);
    }
    // An empty optional equals no text, so a missing signature gives false, in line with the
    // assumption in the message.
    return signiert == value::Ja;
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    return service != nullptr && hatKennzahl(service->getCurrentDataItem()) && istSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_istErstesFeld::evaluate(const FormatState& state) const
{
    const auto* globals = getVariables(state, Scope::Global);
    const auto* service = globals != nullptr ? getDataSetService(state) : nullptr;
    // While the counter is not set, its optional is empty and the comparison with 1 is false.
    return service != nullptr && globals->getIntVariable(getContext_KEY_FELDMITKZ_NUMMER()) == 1 &&
           hatKennzahl(service->getCurrentDataItem());
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    // A field with a Kennzahl but without a Sachbereich satisfies this condition, since it is no
    // change.
    return service != nullptr && hatKennzahl(service->getCurrentDataItem()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    return service != nullptr && hatMzi1(service->getCurrentDataItem());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    return service != nullptr && hatMzi1(service->getCurrentDataItem()) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    // The variables are checked before requireDataItem runs, so if they are missing the result is
    // false and not an exception.
    return service != nullptr && getVariables(state, Scope::Global) != nullptr &&
           hatUSB(requireDataItem(*service), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return false;
    }
    // Runs before both tests, so an item of another type throws even if it has no Kennzahl.
    const DataItemDataField* item = requireDataItem(*service);
    return hatKennzahl(item) && hatUSB(item, state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state) const
{
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return false;
    }
    const DataItemDataField* item = requireDataItem(*service);
    // hatUSB comes last, so its log message appears only for a field that has passed the other two
    // tests.
    return hatMzi1(item) && istSachbereichswechsel(state) && hatUSB(item, state);
}

bool Bedingung_mitSendAuthVersendet::evaluate(const FormatState& state) const
{
    const auto* globals = getVariables(state, Scope::Global);
    // Only the presence of the date is tested, whatever it says, while the signature has to equal
    // value::Ja.
    return globals != nullptr && getDataSetService(state) != nullptr && globals->hasVariable(key::UebermittlungDatum) &&
           globals->getText(key::IstSigniert) == value::Ja;
}

bool Bedingung_istFZDoderKEeU::evaluate(const FormatState& state) const
{
    const auto* globals = getVariables(state, Scope::Global);
    const bool negiert = util::toUpper(getParameter("negiert").value_or("")) == "JA";
    // The comparison works as an exclusive or: for an FZD document true != false holds, and with
    // negiert true != true does not. The null check stands outside it, so negiert cannot turn
    // missing variables into true.
    return globals != nullptr && istFZDoderKEeU(globals->getText(key::DokumentTyp)) != negiert;
}

} // namespace zaro::print2
