#pragma once

#include <array>
#include <string_view>

// The print variables and values that several print classes share, with each other or with templates.
namespace zaro::print2 {

namespace key {

// Globals
inline constexpr std::string_view Betriebsmodus = "export.zaroprint.betriebsmodus";
inline constexpr std::string_view IstSigniert = "export.steuerfall.istSigniert";
inline constexpr std::string_view PluginName = "zaro.print.PluginName";
inline constexpr std::string_view PluginVersion = "zaro.print.PluginVersion";
inline constexpr std::string_view TrueDrucktext = "k_true_drucktext";
inline constexpr std::string_view FalseDrucktext = "k_false_drucktext";

// Exported by the fixations
inline constexpr std::string_view DokumentTyp = "export.dokument.typ";
inline constexpr std::string_view ErsteSeiteDruck = "export.ist_erste_seite_druck";
inline constexpr std::string_view IstTestfall = "export.steuerfall.istTestfall";
inline constexpr std::string_view Testmerker = "datensatz.testmerker";
inline constexpr std::string_view Druckmodus = "export.druckmodus";
inline constexpr std::string_view DruckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr std::string_view Hashcode = "export.hashcode";
inline constexpr std::string_view UebermittlungDatum = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view UebermittlungZeit = "export.meta.datenuebermittlung.zeit";
inline constexpr std::string_view Fusstext = "export.meta.fusstext";
inline constexpr std::string_view Programmversion = "export.meta.programmversion";
inline constexpr std::string_view Copyright = "export.meta.copyright";
inline constexpr std::string_view Unterfallart = "export.meta.unterfallart";
inline constexpr std::string_view Veranlagungszeitraum = "export.meta.veranlagungszeitraum";

// Reserved for the fixations of other declaration types
inline constexpr std::string_view Anmeldetyp = "export.steuerfall.anmeldetyp";
inline constexpr std::string_view Anmeldungszeitraum = "export.anmeldungszeitraum";
inline constexpr std::string_view Steuernummer = "export.steuernummer";

// Given to the fixations by the template
inline constexpr std::string_view NameOptional = "stpfl.name.optional";
inline constexpr std::string_view Nachname1 = "feldid.stpfl1.nachname";
inline constexpr std::string_view Vorname1 = "feldid.stpfl1.vorname";
inline constexpr std::string_view Nachname2 = "feldid.stpfl2.nachname";
inline constexpr std::string_view Vorname2 = "feldid.stpfl2.vorname";
inline constexpr std::string_view PrefixSteuernummer = "prefix.steuernummer";
inline constexpr std::string_view PrefixOrdnungsbegriff = "prefix.ordnungsbegriff";
inline constexpr std::string_view OrdnungsbegriffErsteSeite = "ordnungsbegriff.text.stb_erste_seite_druck";

// Of the current field. An index is followed by its level, from 0.
inline constexpr std::string_view FeldKennung = "feld.kennung";
inline constexpr std::string_view FeldIndex = "feld.index.";
inline constexpr std::string_view VordruckNummer = "vordrucknr";
inline constexpr std::string_view AktuellerUSB = "untersachbereich.aktuellerUSB";

} // namespace key

namespace value {

inline constexpr std::string_view Ja = "ja";
inline constexpr std::string_view Nein = "nein";

inline constexpr std::string_view Server = "server";
inline constexpr std::string_view Client = "client";
inline constexpr std::string_view Unbekannt = "unbekannt";

inline constexpr std::array<std::string_view, 4> Anmeldetypen{"56", "57", "58", "64"};

// Document types
inline constexpr std::string_view FZD = "FZD";           ///< Prepared with an adviser.
inline constexpr std::string_view FZDoMStB = "FZDoMStB"; ///< Without one, and transmitted authenticated.
inline constexpr std::string_view KE = "KE";             ///< To be signed and sent to the tax office.
inline constexpr std::string_view KEeU = "KEeU";

} // namespace value

/// These documents stay with the sender: they show no Kennzahlen, and name the adviser at their end.
constexpr bool istFZDoderKEeU(std::string_view dokumentTyp)
{
    return dokumentTyp == value::FZD || dokumentTyp == value::FZDoMStB || dokumentTyp == value::KEeU;
}

} // namespace zaro::print2
