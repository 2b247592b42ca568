#pragma once

#include <string>
#include <string_view>

// The texts hold placeholders such as "<fieldName>", which whoever reports them fills in.
namespace dravikrules_39_0 {

/// The German texts of all formal findings. Id 0, no error, has the empty text; an unknown id or key throws
/// `std::runtime_error`.
class DefaultFehlerLookup {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// For an error that the verifier of a predefined type has found.
    virtual std::string getFehlertext(std::string_view schluessel, int fehlerId) const;
    virtual std::string getFormalenFehlertext(int fehlerId) const;
};

/// The wording for the values of a source data kind, which the user has not typed in.
class SornFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(std::string_view schluessel, int fehlerId) const override;
    std::string getFormalenFehlertext(int fehlerId) const override;
};

/// For a value outside any field: the texts of predefined types lose their leading "Feld '...': ".
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(std::string_view schluessel, int fehlerId) const override;
};

std::string getFormalenFehlertext(int fehlerId, bool sornModus);
std::string getVordefiniertenFehlertext(std::string_view schluessel, int fehlerId, bool sornModus);

} // namespace dravikrules_39_0
