/*
 * Answers the print engine's questions about one block by joining its values with the metadata of
 * its form. Values come from the sorted copy if there is one, otherwise from the block, while
 * field properties are looked up by field name in the metadata. Missing metadata or an unknown
 * field does not stop printing: the methods fall back to empty text, zero, false or the stored
 * value, and `findFeld` logs what it could not find.
 */
#include "print/print_daten.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/host/log.h"

#include <algorithm>

namespace zaro::qir2 {
namespace {

using iface::IPrintIdentifier;
using rules::IMetaFeld;

// Copies the indices, so the key does not depend on the lifetime of the identifier.
QIRIdentifier toKey(const IPrintIdentifier& identifier, int untersachbereich)
{
    return {identifier.getName(), rules::Indizes(identifier.getIndizes()), untersachbereich};
}

std::string valueOrEmpty(const QIRDaten::Werte& werte, const QIRIdentifier& key)
{
    const auto found = werte.find(key);
    return found != werte.end() ? found->second : std::string();
}

/// Paths such as "/_Beteiligter_/2" hold values that are meant to lie outside the form.
bool istHilfsfeld(std::string_view name)
{
    return name.size() > 1 && name[1] == '_';
}

} // namespace

// The sorted copy is made once here, so later changes to the block would not show in it. Without
// metadata there is nothing to sort by, and values are read from the block.
PrintDaten::PrintDaten(const QIRDaten& block, BlockPosition position, const rules::IMetaDatenartVZApp* meta,
                       const iface::IAuftragsParameter& parameter, std::string pdfFileName,
                       const iface::IDefinitionsdaten& definitionsdaten)
    : block_(block), position_(position), meta_(meta), parameter_(parameter), definitionsdaten_(definitionsdaten),
      pdfFileName_(std::move(pdfFileName)),
      sortiert_(meta != nullptr ? sortiereNachIndexfeldern(block, *meta) : std::nullopt)
{}

std::string PrintDaten::getWert(const IPrintIdentifier& identifier) const
{
    return valueOrEmpty(werte(), toKey(identifier, identifier.getUntersachbereich()));
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const
{
    return std::make_unique<QIRDatenIterator>(werte().begin(), werte().end());
}

std::string PrintDaten::getIdentifierText(const IPrintIdentifier& identifier) const
{
    return block_.getPfad(toKey(identifier, identifier.getUntersachbereich()));
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier& identifier) const
{
    // Unlike the other lookups, this one also logs auxiliary fields that have no metadata.
    // Switched-off metadata gives empty text before any lookup, so nothing is logged then.
    const IMetaFeld* feld = ohneMetadaten_ ? nullptr : findFeld(getFeldname(identifier), Meldung::Immer);
    return feld != nullptr ? feld->getSbKzZusatz(identifier.getIndizes(), getVariante(identifier)) : std::string();
}

std::string PrintDaten::getSachbereich(const IPrintIdentifier& identifier) const
{
    // The variant passes on the index value of the row, because in a sorted group the row number
    // alone no longer identifies it.
    const IMetaFeld* feld = ohneMetadaten_ ? nullptr : findFeld(getFeldname(identifier));
    return feld != nullptr ? feld->getSbKz(identifier.getIndizes(), getVariante(identifier)) : std::string();
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& identifier) const
{
    return getMetaText(identifier, IMetaFeld::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& identifier) const
{
    return getMetaText(identifier, IMetaFeld::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& identifier) const
{
    return getMetaText(identifier, IMetaFeld::KEY_Format);
}

std::string PrintDaten::getOberflaechenwert(const std::string& name, const std::string& wert) const
{
    using Texte = std::vector<std::string>;
    const IMetaFeld* feld = findFeld(name);
    if (feld == nullptr) {
        return wert;
    }
    const boost::any& werteListe = feld->getWert(IMetaFeld::KEY_EnumerationWerte);
    const boost::any& anzeigeListe = feld->getWert(IMetaFeld::KEY_EnumerationOberflaechenwerte);
    // Missing lists yield empty text, whereas an unknown field, lists of unequal length or a value
    // not in the list yield the stored value.
    if (werteListe.empty() || anzeigeListe.empty()) {
        logError("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", name);
        return {};
    }
    const auto& erlaubt = boost::any_cast<const Texte&>(werteListe);
    const auto& anzeigen = boost::any_cast<const Texte&>(anzeigeListe);
    // The lists are paired by position, so with unequal lengths a position could name the wrong
    // text or lie beyond the end.
    if (erlaubt.size() != anzeigen.size()) {
        logWarning("Oberflaechenwerte sind inkonsistent für Feld ", name);
        return wert;
    }
    const auto found = std::ranges::find(erlaubt, wert);
    return found != erlaubt.end() ? anzeigen[found - erlaubt.begin()] : wert;
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier& identifier) const
{
    const IMetaFeld* feld = findFeld(getFeldname(identifier));
    // A known field without this entry gives -1, an unknown field 0, so callers can tell them
    // apart.
    return feld != nullptr ? wertOder(*feld, IMetaFeld::KEY_Nachkommastellen, -1) : 0;
}

bool PrintDaten::getErsteSeiteFeld(const IPrintIdentifier& identifier) const
{
    const IMetaFeld* feld = findFeld(getFeldname(identifier));
    return feld != nullptr && rules::wertAls<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld);
}

bool PrintDaten::isFeldnameEindeutig() const
{
    return meta_ != nullptr && rules::wertAls<bool>(*meta_, rules::IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::findIterator(const std::string& pfad) const
{
    // How the path is parsed depends on whether the form has unique field names; without metadata
    // it counts as not unique.
    const auto found = werte().find(QIRIdentifier::fromPfad(pfad, !isFeldnameEindeutig()));
    // The iterator starts at the match but runs on to the end of the values, so advancing it
    // leaves the field that was asked for.
    return found != werte().end() ? std::make_unique<QIRDatenIterator>(found, werte().end()) : nullptr;
}

std::optional<std::string> PrintDaten::getPfadName(const std::string& name) const
{
    // The uniqueness test comes first because it is false without metadata, which makes it safe to
    // dereference `meta_` afterwards.
    if (!isFeldnameEindeutig() || findMetaFeld(*meta_, name) == nullptr) {
        return std::nullopt;
    }
    // Qualified, because the member of the same name hides the free function.
    return qir2::getPfadName(name, *meta_);
}

const IMetaFeld* PrintDaten::findFeld(const std::string& name, Meldung meldung) const
{
    const IMetaFeld* feld = meta_ != nullptr ? findMetaFeld(*meta_, name) : nullptr;
    // Auxiliary fields are expected to have no metadata, so they stay silent unless the caller
    // insists on a message.
    if (feld == nullptr && (meldung == Meldung::Immer || !istHilfsfeld(name))) {
        logWarning("Meta-Informationen zum Feld ", name, " nicht gefunden");
    }
    return feld;
}

std::string PrintDaten::getMetaText(const IPrintIdentifier& identifier, std::string_view key) const
{
    const IMetaFeld* feld = findFeld(getFeldname(identifier));
    return feld != nullptr ? wertOder(*feld, key, std::string()) : std::string();
}

std::string PrintDaten::getVariante(const IPrintIdentifier& identifier) const
{
    // `indexWerte` is keyed by path and indices, so the identifier's own Untersachbereich is left
    // out of the key.
    return sortiert_ ? valueOrEmpty(sortiert_->indexWerte, toKey(identifier, rules::KeinUntersachbereich)) : "";
}

} // namespace zaro::qir2
