#pragma once

#include "rules/meta/datenart/meta_datenart.h"

/// A small invented form with every feature that the engine knows. Numbers in brackets are limits above 1.
///
///     /Kopf                     Name Jahr Art Beruf Berichtigt Privat Datum Geburt Zeitraum Notiz[3] Roh
///                               Iban Steuernummer IdNr Mail Intern
///     /Kopf/Adresse             Plz Ort
///     /Rechnung[3]              Summe
///     /Rechnung/Posten[5]       Text Betrag Menge Rabatt[3] Tag    sorted by Betrag, descending, then by Text
///     /Rechnung/Posten/Teil[4]  Anteil                             sorted by Anteil
///     /Rechnung/Satz[3]         Stufe Steuer                       Stufe is the index field
///     /Betrieb[2]               BetriebNr Umsatz                   3 Untersachbereiche
///     /Anlage                   AnlageNr Gewinn                    3 Untersachbereiche
///
/// A field's unique name is its name, and its internal number its place in this list.
namespace dravikrules_39_0::testform {

const Formtabellen& tabellen();

/// It has no reader, no writer and no additive groups. Line breaks, printable ASCII and "ÄÖÜäöüß€" are permitted.
const MetaDatenartVZApp& datenart();
const IMetaDataValidierung& validierung();

/// The same form, but BetriebNr and AnlageNr name the Untersachbereiche of their sections.
const IMetaDataValidierung& validierungMitUsbIndexFeldern();

} // namespace dravikrules_39_0::testform
