#pragma once

#include "host/api/print/placeable.h"

#include <optional>
#include <string>

namespace zaro::ustt93 {

/// The box for the tax office: instructions above, and below at the right a field for its mark.
class UStT93Bearbeitungshinweis final : public print2::DruckZeile {
public:
    struct Inhalt {
        std::string titel;
        std::string textzeile1;
        std::string textzeile2;
        std::string vermerk;
        int breiteVermerk = 0;
    };

    UStT93Bearbeitungshinweis(print2::DruckPosInfo ecke, const Inhalt& inhalt);

private:
    void rechteck(double x, double y, double breite, double hoehe);
    void text(double x, double y, const std::string& inhalt, double breite, int schriftgroesse);
};

/// The template's element for the box. Without `titel` or `breitevermerk` it logs an error and draws nothing.
class XMLHaruDruckUStT93Bearbeitungshinweis final : public print2::output::pdf::XMLHaruBasePlaceable {
public:
    XMLHaruDruckUStT93Bearbeitungshinweis();

    void render(print2::DruckZeile& container, print2::output::pdf::OutputNode& node) override;

private:
    std::optional<std::string> titel_;
    std::optional<std::string> textzeile1_;
    std::optional<std::string> textzeile2_;
    std::optional<std::string> vermerk_;
    std::optional<int> breiteVermerk_;
};

} // namespace zaro::ustt93
