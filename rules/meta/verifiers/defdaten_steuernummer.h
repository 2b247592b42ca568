#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

/// How a Bundesland displays its tax numbers: prefix, office, district, distinguishing number and check digit,
/// with a separator between each two groups. The four texts are pattern fragments and are not escaped.
struct Formatierung {
    int stellenBezirk = 0;
    int stellenFinanzamt = 0;      ///< The last digits of the four-digit office number.
    int formatZahl3 = 0;           ///< Means something to the provider alone.
    int stellenUnterscheidung = 0; ///< Without the check digit.
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

struct FinanzamtAdresse {
    std::string adressteil1;
    std::string adressteil2;
    std::string adressteil3;
    std::string adressteil4;
};

struct PruefziffernverfahrenDefinition {
    std::string bezeichnung;
    std::vector<int> faktoren; ///< One for each of the first twelve digits.
    std::vector<int> summanden;
};

/// The host's data on tax offices and tax numbers. An object serves one run, and so one thread.
class IDefdatenSteuernummer {
public:
    /// The first text of an entry is a pattern of tax numbers that are never issued.
    using Negativmuster = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    virtual Formatierung getFormatierung(int bundesland) const = 0;
    virtual bool istBufaBekannt(int finanzamt) const = 0;

    /// The office is -1 for a federal tax number.
    virtual PruefziffernverfahrenDefinition getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                     int bezirk) const = 0;
    virtual FinanzamtAdresse getFinanzamtAdresse(int finanzamt) const = 0;
    virtual std::string getText(int nummer) const = 0;
    virtual Negativmuster getNegativmuster(int bundesland) const = 0;
    virtual bool istLaenderkuerzelBekannt(std::string_view kuerzel) const = 0;
};

} // namespace dravikrules_39_0
