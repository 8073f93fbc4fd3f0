/*
 * Builds a fixed palette from a table that gives each role one colour for the enabled states and
 * one for the disabled state.
 */
#include "widgets/light_palette.h"

namespace restomer {

QPalette lightPalette() {
  // Roles missing from kColours keep the colours of a default-constructed QPalette.
  struct Colours {
    QPalette::ColorRole role;
    QRgb enabled;  // active and inactive
    QRgb disabled;
  };
  static constexpr Colours kColours[] = {
      {QPalette::WindowText, 0xff000000, 0xffbebebe},
      {QPalette::Button, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff},
      {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
      {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xffbebebe},
      {QPalette::BrightText, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xffbebebe},
      {QPalette::Base, 0xffffffff, 0xffefefef},
      {QPalette::Window, 0xffefefef, 0xffefefef},
      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
      {QPalette::Highlight, 0xff308cc6, 0xff919191},
      {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff},
      {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
      {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000},
      {QPalette::PlaceholderText, 0x80000000, 0x80000000},
  };
  QPalette palette;
  for (const Colours& colours : kColours) {
    const QColor enabled = QColor::fromRgba(colours.enabled);
    // Active and Inactive get the same colour, so a window looks the same with or without focus;
    // Disabled gets the second colour of the pair.
    palette.setColor(QPalette::Active, colours.role, enabled);
    palette.setColor(QPalette::Inactive, colours.role, enabled);
    palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
  }
  return palette;
}

}  // namespace restomer
