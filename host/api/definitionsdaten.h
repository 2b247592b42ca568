#pragma once

#include "host/api/visibility.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The host's reference data. The module borrows them for one service operation; an object that is handed to several
// operations at once is called from their threads at once. Every answer is a value and belongs to the caller.
namespace zaro::plugin2::iface {

/// How a Land displays its tax numbers: prefix, office, district, distinguishing number, check digit.
/// The texts are fragments of a regular expression. All is zero and empty for an unknown Land.
struct Formatierung {
    int stellenBezirk = 0;
    int stellenFinanzamt = 0;
    int formatZahl3 = 0;
    int stellenUnterscheidung = 0; ///< Without the check digit.
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3; ///< Before the check digit.
};

struct FinanzamtAdresse {
    std::string name;
    std::string nameFortsetzung;
    std::array<std::string, 3> anschrift;
};

/// A check-digit method, with one factor and perhaps one summand for each of the first twelve digits.
struct Pruefziffernverfahren {
    std::string bezeichnung;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// Tax offices and their numbers. `land` is the first two digits of an office's number, `bufa` all four.
class TOLVAREN_API IDefinitionsdaten {
public:
    virtual ~IDefinitionsdaten();

    /// The Land's display form of a 13-digit tax number; nothing when it has none.
    virtual std::optional<std::string> konvertiereSteuernummer(std::string_view steuernummer) const = 0;

    /// Nothing for an unknown office.
    virtual std::optional<FinanzamtAdresse> getFinanzamtAdresse(std::string_view bufa) const = 0;
    virtual bool istBufaBekannt(int bufa) const = 0;

    /// Sets `text` to the abbreviation of the Land, and returns it.
    virtual std::string& getText(std::string& text, int land) const = 0;
    virtual bool istLaenderkuerzelBekannt(std::string_view kuerzel) const = 0;

    virtual Formatierung getFormatierung(int land) const = 0;
    virtual Pruefziffernverfahren getPruefziffernverfahren(int land, int bufa, int bezirk) const = 0;

    /// The first text of each pair is a pattern that no tax number of the Land may match.
    virtual std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const = 0;

    /// Texts that a generated tele number must not contain.
    virtual std::set<std::string> getTelenummerAusschluesse() const = 0;
};

/// The errors that the module reports by number, and whose texts are the host's.
enum class RegelFehlerNummer {
    EmpfaengerPasstNichtZurSteuernummer = 10010,
    ArtRueckuebermittlungUnzulaessig = 10150,
    EmpfaengerKeinFinanzamt = 10422,      ///< The recipient is empty or a Land.
    AuthentifizierungUnzulaessig = 10441, ///< The authentication field is filled in an unauthenticated transmission.
    AuthentifizierungFehlt = 10442,       ///< It is empty in an authenticated one.
};

class TOLVAREN_API IFehlertexte {
public:
    virtual ~IFehlertexte();

    /// Sets `text` to the German text of the error, and returns it.
    virtual std::string& getFehlertext(std::string& text, RegelFehlerNummer nummer) const = 0;
};

} // namespace zaro::plugin2::iface
