/*
 * Turns the data of one rule into values filed under string keys. The entity is created with the
 * fixed set of its keys, and beschreibe later fills in the texts, the kind, the error field and
 * two views of the referenced fields. Each reference becomes an identifier through a conversion
 * that calls itself when another field supplies the index.
 */
#include "rules/meta/model/meta_regel.h"

#include "rules/runtime/data/internal_identifier.h"

namespace dravikrules_39_0 {
namespace {

const SchluesselMenge& regelSchluessel()
{
    using R = IMetaRegel;
    static const SchluesselMenge schluessel{R::KEY_Name, R::KEY_PfadName, R::KEY_Fehlercode, R::KEY_Fehlertext,
                                            R::KEY_Regelart, R::KEY_RefFelder, R::KEY_ReferenzierteFeldIdentifierIntern,
                                            R::KEY_Fehlerfeld,
                                            // These never hold a value.
                                            "Container", "RefVordrucke", "RefIdentifier"};
    return schluessel;
}

// A literal key wins over a key field; with neither, the spec stays default-constructed. The
// recursion ends at a reference without a key field, so the chain must not form a circle.
RtInternalIdentifier alsIdentifier(const RegelReferenz& referenz)
{
    SemanticIndexSpec spec;
    if (!referenz.schluessel.empty()) {
        spec = SemanticIndexSpec(std::string(referenz.schluessel));
    } else if (referenz.schluesselFeld) {
        spec = SemanticIndexSpec(alsIdentifier(*referenz.schluesselFeld));
    }
    return {referenz.feld->uniqueName, referenz.indizes, referenz.untersachbereich, {}, std::move(spec)};
}

} // namespace

MetaRegel::MetaRegel(const RegelInfo& info) : LazyEntity(regelSchluessel()), info_(info) {}

void MetaRegel::beschreibe(MetaEntity& werte) const
{
    // Dereferenced unchecked, so the rule must have a description.
    const RegelBeschreibung& zeile = *info_.beschreibung;
    werte.setText(KEY_Name, zeile.name);
    werte.setText(KEY_PfadName, zeile.pfad);
    werte.setText(KEY_Fehlercode, zeile.fehlercode);
    werte.setText(KEY_Fehlertext, zeile.fehlertext);
    werte.setText(KEY_Regelart, zeile.regelart == Meldungsart::Fehler ? "Fehler" : "Hinweis");
    werte.setWert(KEY_Fehlerfeld, entityVon(info_.fehlerfeld));

    // Both lists keep the order of the references, so equal positions belong together.
    std::vector<const IMetaFeld*> felder;
    std::vector<RtInternalIdentifier> identifier;
    for (const RegelReferenz& referenz : info_.referenzen) {
        felder.push_back(referenz.feld->meta);
        identifier.push_back(alsIdentifier(referenz));
    }
    werte.setWert(KEY_RefFelder, RefFelder{{"", std::move(felder)}});
    werte.setWert(KEY_ReferenzierteFeldIdentifierIntern, std::move(identifier));
}

} // namespace dravikrules_39_0
