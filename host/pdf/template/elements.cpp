/*
 * Translates the elements of a template into atoms for the typesetter. Constructors tie attribute
 * names to optional members, and `render` adds an atom to the row it is given and fills it from
 * them; a row then renders its children into itself, which builds the tree. Most measures are
 * passed on unchecked, because the typesetter refuses impossible ones. A missing measure mostly
 * becomes 0, which the typesetter often reads as "choose for me".
 */
#include "host/pdf/template/elements.h"

#include "host/api/print/errors.h"
#include "host/api/print/placeable.h"

#include <charconv>

namespace tolvaren::host::pdf {
namespace {

using namespace zaro::print2;
using output::pdf::OutputNode;
using output::pdf::XMLHaruBasePlaceable;

Farbe parseFarbe(const std::string& text)
{
    Farbe farbe = 0;
    const char* const end = text.data() + text.size();
    // Exactly six hexadecimal digits must follow the "#", and parsing has to reach the end:
    // "#FF8000" gives 0xFF8000, while "#12345G" stops at the G and throws. The length is tested
    // first, so that the digits can be addressed at all.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, farbe, 16).ptr != end) {
        throw PrintException("\"" + text + "\" ist keine Farbe der Form #RRGGBB");
    }
    return farbe;
}

Ausrichtung parseAusrichtung(const std::string& text)
{
    if (text == "links") {
        return Ausrichtung::Links;
    }
    if (text == "mitte") {
        return Ausrichtung::Mitte;
    }
    if (text == "rechts") {
        return Ausrichtung::Rechts;
    }
    throw PrintException("\"" + text + "\" ist keine Ausrichtung");
}

class XMLHaruDruckZeile final : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckZeile() : XMLHaruBasePlaceable("XMLHaruDruckZeile")
    {
        addAttributeParameter("platzdavor", &platzDavor_);
        addAttributeParameter("platzdanach", &platzDanach_);
        addAttributeParameter("mitnaechster", &mitNaechster_);
        addAttributeParameter("neueseite", &neueSeite_);
        addAttributeParameter("daneben", &daneben_);
    }

    void render(DruckZeile& container, OutputNode& node) override
    {
        auto& zeile = container.add<DruckZeile>();
        zeile.position = getPrintCoordinates();
        zeile.mindesthoehe = hoehe_.value_or(0);
        zeile.platzDavor = platzDavor_.value_or(0);
        zeile.platzDanach = platzDanach_.value_or(0);
        // An attribute that is absent compares unequal to "ja", so the switches are off by
        // default.
        zeile.mitNaechster = mitNaechster_ == "ja";
        zeile.neueSeite = neueSeite_ == "ja";
        zeile.daneben = daneben_ == "ja";
        // The children receive the new row as their container, not the outer one. Their positions
        // therefore count from this row.
        node.renderChildren(zeile);
    }

private:
    std::optional<double> platzDavor_;
    std::optional<double> platzDanach_;
    std::optional<std::string> mitNaechster_;
    std::optional<std::string> neueSeite_;
    std::optional<std::string> daneben_;
};

/// An element that draws one atom in one colour.
class XMLHaruDruckAtom : public XMLHaruBasePlaceable {
protected:
    explicit XMLHaruDruckAtom(std::string_view className) : XMLHaruBasePlaceable(className)
    {
        addAttributeParameter("farbe", &farbe_);
    }

    // Adds the atom and sets what all kinds share; the caller fills in the rest through the
    // reference. Without `farbe` the colour is 0, and a malformed one throws.
    template <class Atom>
    Atom& place(DruckZeile& container) const
    {
        auto& atom = container.add<Atom>();
        atom.position = getPrintCoordinates();
        atom.farbe = farbe_ ? parseFarbe(*farbe_) : 0;
        return atom;
    }

private:
    std::optional<std::string> farbe_;
};

class XMLHaruDruckText final : public XMLHaruDruckAtom {
public:
    XMLHaruDruckText() : XMLHaruDruckAtom("XMLHaruDruckText")
    {
        addAttributeParameter("text", &text_);
        addAttributeParameter("groesse", &groesse_);
        addAttributeParameter("zeilenhoehe", &zeilenhoehe_);
        addAttributeParameter("fett", &fett_);
        addAttributeParameter("ausrichtung", &ausrichtung_);
        addAttributeParameter("maxzeilen", &maxZeilen_);
    }

    void render(DruckZeile& container, OutputNode&) override
    {
        auto& text = place<DruckText>(container);
        text.text = text_.value_or("");
        // 0 makes the typesetter use the room up to the right margin.
        text.breite = breite_.value_or(0);
        // Without `groesse` the atom keeps the size it was created with.
        text.schriftgroesse = groesse_.value_or(text.schriftgroesse);
        // 0 lets the typesetter derive the line height from the font size.
        text.zeilenhoehe = zeilenhoehe_.value_or(0);
        text.fett = fett_ == "ja";
        text.ausrichtung = parseAusrichtung(ausrichtung_.value_or("links"));
        // 0 means no limit; above it, the last line that is kept ends in an ellipsis.
        text.maxZeilen = maxZeilen_.value_or(0);
    }

private:
    std::optional<std::string> text_;
    std::optional<double> groesse_;
    std::optional<double> zeilenhoehe_;
    std::optional<std::string> fett_;
    std::optional<std::string> ausrichtung_;
    std::optional<int> maxZeilen_;
};

// One class for both directions; `Linie` decides which atom is made and which attribute gives its
// length.
template <class Linie>
class XMLHaruDruckLinie final : public XMLHaruDruckAtom {
public:
    XMLHaruDruckLinie() : XMLHaruDruckAtom("XMLHaruDruckLinie") { addAttributeParameter("staerke", &staerke_); }

    void render(DruckZeile& container, OutputNode&) override
    {
        auto& linie = place<Linie>(container);
        // A horizontal line takes its length from the width, a vertical one from the height. If it
        // is missing, the horizontal line runs to the right margin, as 0 does for any width, but
        // the vertical one has no length.
        linie.laenge = (std::is_same_v<Linie, DruckLinieWaagrecht> ? breite_ : hoehe_).value_or(0);
        linie.staerke = staerke_.value_or(Haarlinie);
    }

private:
    // In points, as the typesetter converts `staerke`; about a tenth of a millimetre.
    static constexpr double Haarlinie = 0.3;

    std::optional<double> staerke_;
};

class XMLHaruDruckFlaeche final : public XMLHaruDruckAtom {
public:
    XMLHaruDruckFlaeche() : XMLHaruDruckAtom("XMLHaruDruckFlaeche") {}

    void render(DruckZeile& container, OutputNode&) override
    {
        // Only the width is taken over. The height follows from the row around the area, which
        // stretches it down to its foot.
        place<DruckFlaeche>(container).breite = breite_.value_or(0);
    }
};

} // namespace

void registerElements(ObjectFactory& factory)
{
    factory.registerClass<XMLHaruDruckZeile>("XMLHaruDruckZeile");
    factory.registerClass<XMLHaruDruckText>("XMLHaruDruckText");
    // Templates find a class by the name registered here. Both kinds of line hand the same name to
    // their base class, so only this one tells them apart.
    factory.registerClass<XMLHaruDruckLinie<DruckLinieWaagrecht>>("XMLHaruDruckLinieWaagrecht");
    factory.registerClass<XMLHaruDruckLinie<DruckLinieSenkrecht>>("XMLHaruDruckLinieSenkrecht");
    factory.registerClass<XMLHaruDruckFlaeche>("XMLHaruDruckFlaeche");
}

} // namespace tolvaren::host::pdf
