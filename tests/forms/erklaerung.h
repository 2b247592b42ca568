#pragma once

#include "forms/t93_2021/validator.h"

#include <string>
#include <string_view>
#include <vector>

// A declaration is written as words: "E3003303=1000 E3003304 E3300201[2]=Ott". A field without a value holds the
// simplest that its format takes, which for an amount is 1. A number in brackets is the row of a repeated group.
namespace zaro_t93_2021::test {

using namespace dravikrules_39_0;

/// All that a declaration needs to pass without a finding.
inline const std::string Nullmeldung =
    "E3000901 E3001403 E3001404 E3002203 E3011101=0,00 E3011301=0,00 E3011401=0,00 Unterfallart=50 Vorgang=01 "
    "Zeitraum=2021 AbsName AbsStr AbsOrt Copyright OrdNrArt=O Bundesfinanzamtsnummer=9198 Bescheid=2";

const DRValidator_zaro_t93_2021& validator();

std::vector<std::string> woerter(std::string_view text);
IdentifierMenge felder(std::string_view namen);
/// Of two values for one field the first holds.
DatenImpl erklaerung(std::string_view werte);

ValidierungsModus modusAm(int jahr, int monat, int tag);
/// On the first day after the tax year.
ValidierungsModus modusFuer(Regelart regelart);

std::vector<ErgebnisEintrag> pruefe(std::string_view werte, const ValidierungsModus& modus = modusFuer(Regelart::ALLE));

/// The field's name, and its row if that is not the first.
std::string beschreibe(const IIdentifier& identifier);
/// "30096 Fehler E3000901 Auslassung", "30807 Hinweis E3105602 Wert"
std::string beschreibe(const ErgebnisEintrag& eintrag);
std::vector<std::string> nummern(const std::vector<ErgebnisEintrag>& eintraege);

} // namespace zaro_t93_2021::test
