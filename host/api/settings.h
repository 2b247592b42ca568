#pragma once

#include "host/api/visibility.h"

#include <string>
#include <string_view>

namespace zaro::plugin2::iface {

/// The settings that the module asks for, by their readable names.
namespace setting {

/// Text: a print template, or the path of one. Absent or empty: the module's own.
inline constexpr std::string_view Druckvorlage = "druck.vorlage";
/// Number: the version of the envelope. Absent: 8. Only 11 is supported.
inline constexpr std::string_view EnvelopeVersion = "xml.version";
/// Numbers: how many errors and hints the result document lists at most. Absent or negative: 20.
inline constexpr std::string_view MaxFehler = "ergebnis.max_fehler";
inline constexpr std::string_view MaxHinweise = "ergebnis.max_hinweise";
/// Flag: log the rule trace and the test-case dump. Absent: off.
inline constexpr std::string_view DetailLog = "log.detailliert";
/// Text, YYYYMMDDhhmmss: what the rules take for the present. Allowed for test cases only.
inline constexpr std::string_view TestDatum = "test.datum";

} // namespace setting

/// The stored form of a name, in which `IEinstellungen` receives it: two hexadecimal digits for each character.
TOLVAREN_API std::string encodeSettingName(std::string_view name);

} // namespace zaro::plugin2::iface
