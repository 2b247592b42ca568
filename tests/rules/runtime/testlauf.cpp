/*
 * Runs a real ValidationCommand and lets a function of the test act as its rules. The object
 * passes itself to the command as validator; the calls arriving there go on to lauf_, which starte
 * must have set before. Around this, id, feld and felder turn short texts into identifiers and
 * templates, and zeige and befunde turn results back into such texts.
 */
#include "tests/rules/runtime/testlauf.h"

#include "rules/runtime/values/strings.h"

namespace dravikrules_39_0 {

std::string zeige(const QIRRationalNumber& zahl)
{
    if (zahl.undefiniert()) {
        return "?";
    }
    // Both signs can follow the value, as in "0+-" for a number that may deviate either way.
    return zahl.getWert().toString() + (zahl.kannGroesserSein() ? "+" : "") + (zahl.kannKleinerSein() ? "-" : "");
}

std::string zeige(const IIdentifier& identifier)
{
    std::string text(letztesSegment(identifier.getName()));
    text += "@" + std::to_string(identifier.getUntersachbereich());
    for (const long index : identifier.getIndizes()) {
        text += "@" + std::to_string(index);
    }
    return text;
}

Testlauf::Testlauf(const Werte& werte, const IMetaDataValidierung& form) : meta(form)
{
    for (const auto& [name, wert] : werte) {
        daten.addWert(id(name), wert);
    }
}

RtExternalIdentifier Testlauf::id(const std::string& text) const
{
    // "Betrag@-2@1@2@1" splits into the name, the Untersachbereich -2 and the indices 1, 2, 1,
    // which start at part 2. A text without an Untersachbereich makes at(1) throw.
    const std::vector<std::string> teile = split(text, '@');
    Indizes indizes;
    for (std::size_t i = 2; i < teile.size(); ++i) {
        indizes.push_back(std::stol(teile[i]));
    }
    const ElementInfo* element = meta.getModell().finde(teile.at(0));
    // A name that the model knows is replaced by its full path; any other is used as written.
    return {element != nullptr ? element->pfad : teile.at(0), indizes, std::stoi(teile.at(1))};
}

const RtIdentifierTemplate& Testlauf::feld(std::string_view text, const IIterationFilter* filter)
{
    const RtIdentifierTemplate vorlage = RtIdentifierTemplate::parse(meta.getModell(), text);
    // The parsed template is built again in order to attach the filter. Adding to the end of a
    // deque leaves references to its elements valid, so templates returned earlier can still be
    // used.
    return templates_.emplace_back(RtIdentifierTemplateBuilder(meta.getModell())
                                       .uebernimmTemplate(vorlage)
                                       .setSemanticIndexTemplate(vorlage.getSemanticIndexTemplate())
                                       .setFilter(filter)
                                       .build());
}

Templates Testlauf::felder(std::initializer_list<std::string_view> texte, const IIterationFilter* filter)
{
    auto& liste = listen_.emplace_back();
    for (const std::string_view text : texte) {
        liste.push_back(&feld(text, filter));
    }
    return liste;
}

std::vector<std::string> Testlauf::befunde() const
{
    std::vector<std::string> texte;
    for (const ErgebnisEintrag& eintrag : ergebnis.getEintraege()) {
        // A finding becomes, for example, its message id followed by "Betrag@-2@1@2@1".
        texte.push_back(eintrag.meldungsId + " " + zeige(eintrag.identifier));
    }
    return texte;
}

bool Testlauf::starte(Regeln regeln, const std::vector<std::string>* felder)
{
    bool gelaufen = false;
    // The lambda refers to local variables of this call, so lauf_ may be used only until starte
    // returns; the next call sets it again.
    lauf_ = [&](Controller& controller, const RelevanteFeldTabelle& relevante) {
        gelaufen = true;
        // A full run passes an empty table and so clears what an earlier partial run left here.
        tabelle = relevante;
        // The formal checks pass no function; gelaufen then still tells whether the command got as
        // far as the rules.
        if (regeln) {
            regeln(controller);
        }
    };
    ValidationCommand command(*this, modus, meta, logger);
    // A null pointer asks for the full check, whereas an empty list is a partial check with no
    // fields.
    if (felder == nullptr) {
        // Findings go to ziel, which a test may redirect; befunde reads ergebnis in any case.
        command.checkAll(daten, bedingungen, *ziel);
    } else {
        IdentifierMenge menge;
        for (const std::string& text : *felder) {
            menge.insert(id(text));
        }
        command.check(daten, menge, bedingungen, *ziel);
    }
    return gelaufen;
}

} // namespace dravikrules_39_0
