/*
 * Draws a framed box of lines and texts as one row of the print. The template element holds its
 * attributes as optional members, and render checks the two it cannot do without before it adds
 * the row to the container. The constructor of the row then builds the whole box through rechteck
 * and text.
 */
#include "print/bearbeitungshinweis.h"

#include "plugin/base/host/log.h"

namespace zaro::ustt93 {

using namespace print2;

namespace {

constexpr double Breite = 176;
constexpr double HalbeHoehe = 20;
constexpr double Versatz = 1; ///< Of every atom, to the right and down.
constexpr double Innenrand = 2;
constexpr double PlatzDavor = 10;
constexpr double PlatzDanach = 2;
constexpr int Textschrift = 6;
constexpr int Titelschrift = 8;
constexpr double Linienstaerke = 0.3;

// Versatz is added here and in text, so callers pass coordinates without it.
template <class Linie>
void addLinie(DruckZeile& zeile, double x, double y, double laenge)
{
    auto& linie = zeile.add<Linie>();
    linie.position = {x + Versatz, y + Versatz};
    linie.laenge = laenge;
    linie.staerke = Linienstaerke;
}

} // namespace

// The corner goes only into the position of the row. The atoms count from 0 and must not include
// it again.
UStT93Bearbeitungshinweis::UStT93Bearbeitungshinweis(DruckPosInfo ecke, const Inhalt& inhalt)
{
    position = ecke;
    platzDavor = PlatzDavor;
    platzDanach = PlatzDanach;

    const double vermerk = inhalt.breiteVermerk;
    rechteck(0, 0, Breite, 2 * HalbeHoehe);
    rechteck(0, HalbeHoehe, Breite, HalbeHoehe);
    // The mark field ends at the right edge: a width of 50 puts it at x = 126 and its text at 128
    // with a width of 46. The width has to be above 4 to leave room for text, and at most 176 to
    // stay inside the frame.
    rechteck(Breite - vermerk, HalbeHoehe, vermerk, HalbeHoehe);
    // The three texts start at 1, 8 and 14, all within the upper half, which ends at 20.
    text(Innenrand, 1, inhalt.titel, Breite - 2 * Innenrand, Titelschrift);
    text(Innenrand, 8, inhalt.textzeile1, Breite - 2 * Innenrand, Textschrift);
    text(Innenrand, 14, inhalt.textzeile2, Breite - 2 * Innenrand, Textschrift);
    text(Breite - vermerk + Innenrand, HalbeHoehe + 1, inhalt.vermerk, vermerk - 2 * Innenrand, Textschrift);
}

void UStT93Bearbeitungshinweis::rechteck(double x, double y, double breite, double hoehe)
{
    addLinie<DruckLinieWaagrecht>(*this, x, y, breite);
    addLinie<DruckLinieWaagrecht>(*this, x, y + hoehe, breite);
    addLinie<DruckLinieSenkrecht>(*this, x, y, hoehe);
    addLinie<DruckLinieSenkrecht>(*this, x + breite, y, hoehe);
}

void UStT93Bearbeitungshinweis::text(double x, double y, const std::string& inhalt, double breite, int schriftgroesse)
{
    auto& atom = add<DruckText>();
    atom.position = {x + Versatz, y + Versatz};
    atom.text = inhalt;
    atom.breite = breite;
    atom.schriftgroesse = schriftgroesse;
}

XMLHaruDruckUStT93Bearbeitungshinweis::XMLHaruDruckUStT93Bearbeitungshinweis()
    : XMLHaruBasePlaceable("XMLHaruDruckUStT93Bearbeitungshinweis")
{
    // The members are registered by address. An attribute that is not set leaves its optional
    // empty, which render can tell apart from an empty text.
    addAttributeParameter("titel", &titel_);
    addAttributeParameter("textzeile1", &textzeile1_);
    addAttributeParameter("textzeile2", &textzeile2_);
    addAttributeParameter("vermerk", &vermerk_);
    addAttributeParameter("breitevermerk", &breiteVermerk_);
}

void XMLHaruDruckUStT93Bearbeitungshinweis::render(DruckZeile& container, output::pdf::OutputNode&)
{
    const qir2::ScopeTrace trace(iface::LogLevel::Trace, "zaro::ustt93::XMLHaruDruckUStT93Bearbeitungshinweis::render");
    if (!titel_) {
        qir2::logError("Angaben zum Titel fuer die USt-T93-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!");
        return;
    }
    if (!breiteVermerk_) {
        qir2::logError("Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist nicht gesetzt. "
                       "Ausgabe wird ignoriert");
        return;
    }
    // The title and the width are known to be set here. The other texts may be missing and are
    // then drawn empty.
    const UStT93Bearbeitungshinweis::Inhalt inhalt{*titel_, textzeile1_.value_or(""), textzeile2_.value_or(""),
                                                   vermerk_.value_or(""), *breiteVermerk_};
    // Only x is taken from the print coordinates; whatever else DruckPosInfo holds keeps its
    // default.
    container.add<UStT93Bearbeitungshinweis>(DruckPosInfo{.x = getPrintCoordinates().x}, inhalt);
}

} // namespace zaro::ustt93
