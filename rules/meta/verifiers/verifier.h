#pragma once

#include "rules/meta/verifiers/defdaten_steuernummer.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// Why a value is not of its predefined type. The numbers select the error texts.
enum class FeldtypFehler {
    Keiner = 0,
    BicAufbau = 101,
    BicLand = 102,
    BufaAufbau = 201,
    BufaUnbekannt = 202,
    Bundessteuernummer = 301,
    Datum = 401,
    EMail = 501,
    IbanAufbau = 601,
    IbanLand = 602,
    IbanLandesAufbau = 603,
    IbanPruefziffer = 604,
    IdNrAufbau = 701,
    IdNrZiffernverteilung = 702,
    IdNrLaenge = 703,
    IdNrPruefziffer = 704,
    IdNrTestnummer = 705,
    Laenderkuerzel = 801,
    UStIdNrAufbau = 901,
    UStIdNrDeutscheLaenge = 902,
    UStIdNrZuKurz = 903,
    UStIdNrZuLang = 904,
    UStIdNrUngueltig = 905,
    SteuernummerAufbau = 1001,
    SteuernummerFinanzamt = 1002,
    SteuernummerBezirk = 1003,
    SteuernummerNegativmuster = 1004,
    SteuernummerPruefziffer = 1005,
    DeutscheUStIdNrLaenge = 1101,
    DeutscheUStIdNrAufbau = 1102,
    DeutscheUStIdNrPruefziffer = 1103,
    VerfahrenskennungLaenge = 1201,
    VerfahrenskennungAufbau = 1202,
    VerfahrenskennungPruefziffer = 1203,
    RegistrierungsnummerLaenge = 1301,
    RegistrierungsnummerAufbau = 1302,
    RegistrierungsnummerLand = 1303,
    RegistrierungsnummerPruefziffer = 1304,
    FamkaAufbau = 1401,
    FamkaPruefziffer = 1402,
    FamkaNumerischAufbau = 1501,
    FamkaNumerischPruefziffer = 1502,
    AktenzeichenAufbau = 1601,
    AktenzeichenFinanzamt = 1602,
    AktenzeichenPruefziffer = 1603,
};

struct KonvertierungsErgebnis {
    std::string wert;    ///< The value as it was given when the conversion has failed.
    std::string meldung; ///< Empty on success.

    bool operator==(const KonvertierungsErgebnis&) const = default;
};

/// Checks the values of one predefined type. A verifier has no state, and all threads share it.
/// `defdaten` may be null: then whatever only the definition data could refuse passes.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// Takes the internal form. Throws for broken definition data, never for a bad value.
    virtual FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// Display form to internal form. Only "Steuernummer" and "EinheitswertAktenzeichen" have two forms; they throw
    /// without definition data, and for a value that does not name its Bundesland behind an "@".
    virtual KonvertierungsErgebnis convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

    /// Internal form to display form.
    virtual KonvertierungsErgebnis convertBack(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;
};

namespace FeldtypVordefiniertFactory {

/// The verifier of a type name such as "IBAN"; it lives until the module is unloaded.
/// Throws `std::runtime_error` for an unknown name.
const IFeldtypVordefiniert& getVerifier(std::string_view feldtyp);

} // namespace FeldtypVordefiniertFactory

} // namespace dravikrules_39_0
