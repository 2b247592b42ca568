/*
 * Runs the checks of the form by handing them to a ValidationCommand. Both entry points first
 * fetch the rule set and the metadata, then wrap the caller's arguments in a TestfallAufruf, and
 * only then start the command under mitFehlerprotokoll. Findings go to the result that the
 * TestfallAufruf hands out, not directly to the caller's. One rule set serves all checks of a
 * validator.
 */
#include "forms/t93_2021/validator.h"

#include "forms/t93_2021/meta.h"
#include "forms/t93_2021/regelmenge.h"
#include "rules/runtime/command/validation_command.h"
#include "rules/runtime/dxml/testfall_aufruf.h"

#include <string>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

void mitFehlerprotokoll(std::string_view operation, ILogger& logger, const auto& pruefung)
{
    // A lambda, so that the text is put together only when an error is logged.
    const auto ort = [&] { return "Validator_zaro_t93_2021::" + std::string(operation) + "()"; };
    try {
        pruefung();
    } catch (const std::exception& ausnahme) {
        if (logger.isErrorEnabled()) {
            logger.error("Unerwarteter Fehler in " + ort() + ": " + ausnahme.what());
        }
        // A bare throw keeps the exception's own type; throwing ausnahme would cut it down to
        // std::exception.
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error("Unbekannte exception in " + ort() + ".");
        }
        throw;
    }
}

} // namespace

// Defaulted here, where regelmenge.h is included, because destroying the unique_ptr needs the
// complete type and the header only declares it.
DRValidator_zaro_t93_2021::DRValidator_zaro_t93_2021() = default;
DRValidator_zaro_t93_2021::~DRValidator_zaro_t93_2021() = default;

void DRValidator_zaro_t93_2021::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen,
                                         IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const
{
    const R_zaro_t93_2021& regelmenge = getRegelmenge();
    const IMetaDataValidierung& meta = getMeta().getMetaDataValidierung();
    TestfallAufruf aufruf(daten, nullptr, bedingungen, ergebnis, modus, logger, meta);
    mitFehlerprotokoll("checkAll", logger, [&] {
        ValidationCommand(regelmenge, modus, meta, logger).checkAll(daten, bedingungen, aufruf.getErgebnis());
    });
}

void DRValidator_zaro_t93_2021::check(const IDaten& daten, const IdentifierMenge& felder,
                                      const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                                      const ValidierungsModus& modus, ILogger& logger) const
{
    const R_zaro_t93_2021& regelmenge = getRegelmenge();
    const IMetaDataValidierung& meta = getMeta().getMetaDataValidierung();
    TestfallAufruf aufruf(daten, &felder, bedingungen, ergebnis, modus, logger, meta);
    mitFehlerprotokoll("check", logger, [&] {
        ValidationCommand(regelmenge, modus, meta, logger).check(daten, felder, bedingungen, aufruf.getErgebnis());
    });
}

const IMetaDatenartVZApp& DRValidator_zaro_t93_2021::getMeta() const
{
    return Meta_zaro_t93_2021::getInstance();
}

boost::any DRValidator_zaro_t93_2021::getInfo(std::string_view schluessel) const
{
    return Meta_zaro_t93_2021::getInfo(schluessel);
}

const R_zaro_t93_2021& DRValidator_zaro_t93_2021::getRegelmenge() const
{
    // Concurrent first checks wait for one construction. If it throws, the flag stays unset and
    // the next call tries again.
    std::call_once(eingerichtet_,
                   [this] { regelmenge_ = std::make_unique<R_zaro_t93_2021>(getMeta().getMetaDataValidierung()); });
    return *regelmenge_;
}

} // namespace zaro_t93_2021
