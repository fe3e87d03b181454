// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting positions and coordinates into the fields of the three panels, and showing the position on a map.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "controls/combo_box.h"
#include "controls/text_field.h"
#include "coordinates/map_link.h"
#include "support/german_text.h"
#include "support/test_window.h"
#include "text/windows1252.h"

namespace {

enum class Panel { Decimal, Dms, Dm };

void show(TForm1& form, Panel panel) {
  if (panel == Panel::Dms) form.RadioButton2.userCheck();
  if (panel == Panel::Dm) form.RadioButton7.userCheck();
}

std::string textOf(TForm1& form, const std::string& name) {
  Control* control = form.findControl(name);
  if (auto* field = dynamic_cast<TextField*>(control)) return field->text();
  if (auto* selector = dynamic_cast<ComboBox*>(control)) return selector->text();
  return "no control " + name;
}

struct PasteCase {
  Panel panel;
  const char* field;
  const char* pasted;  // UTF-8, as the platform hands it over
  std::map<std::string, std::string> expected;
};

void expectPastes(const PasteCase* begin, const PasteCase* end) {
  for (const PasteCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::string(c->field) + " <- " + c->pasted);
    TestWindow window;
    show(window.form, c->panel);
    auto* field = dynamic_cast<TextField*>(window.form.findControl(c->field));
    ASSERT_NE(field, nullptr);
    field->pasteUtf8(c->pasted);
    EXPECT_TRUE(window.platform.failures.empty());
    for (const auto& [name, text] : c->expected) EXPECT_EQ(textOf(window.form, name), text) << name;
  }
}

template <std::size_t N>
void expectPastes(const PasteCase (&cases)[N]) {
  expectPastes(cases, cases + N);
}

TEST(CoordinatePaste, APastedTextFillsTheShowingPanelInItsNotation) {
  const char* const web = "52.520008, 13.404954";
  const char* const geocache = "N 52° 31.200 E 013° 24.297";
  const char* const dms = "52°31'12.0\"N 13°24'17.8\"E";
  const PasteCase cases[] = {
      // A pair as web maps copy it: latitude first, signed.
      {Panel::Decimal,
       "LGEd",
       web,
       {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}, {"breiteCB", "N"}, {"laengeCB", "O"}}},
      {Panel::Decimal, "BGEd", "52.520008 13.404954", {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Dms,
       "brGrdEd",
       web,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12.03"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "17.83"},
        {"breite1CB", "N"},
        {"laenge1CB", "O"}}},
      {Panel::Dm,
       "lg1MinEd",
       web,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.2005"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.2972"}}},
      // The rounding of the notation switch: 13.7 gives 42' 0.00", not 41' 60.00".
      {Panel::Dms,
       "lgSecEd",
       "52.52014, 13.7",
       {{"brSecEd", "12.50"}, {"lgGrdEd", "13"}, {"lgMinEd", "42"}, {"lgSecEd", "0.00"}}},
      {Panel::Dms,
       "brGrdEd",
       "-33.856784, -151.215297",
       {{"brGrdEd", "33"},
        {"brminEd", "51"},
        {"brSecEd", "24.42"},
        {"lgGrdEd", "151"},
        {"lgMinEd", "12"},
        {"lgSecEd", "55.07"},
        {"breite1CB", "S"},
        {"laenge1CB", "W"}}},
      // Degrees and decimal minutes with hemispheres in front.
      {Panel::Decimal, "LGEd", geocache, {{"BGEd", "52.52"}, {"LGEd", "13.40495"}}},
      {Panel::Dms,
       "lgMinEd",
       geocache,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12.00"},
        {"lgGrdEd", "013"},
        {"lgMinEd", "24"},
        {"lgSecEd", "17.82"}}},
      {Panel::Dm,
       "br1GrdEd",
       geocache,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.200"}, {"lg1GrdEd", "013"}, {"lg1MinEd", "24.297"}}},
      // Degrees, minutes and seconds with hemispheres behind.
      {Panel::Decimal, "BGEd", dms, {{"BGEd", "52.52"}, {"LGEd", "13.40494"}}},
      {Panel::Dms,
       "brSecEd",
       dms,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12.0"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "17.8"}}},
      {Panel::Dm,
       "lg1GrdEd",
       dms,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.2000"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.2967"}}},
      // The typographic marks a word processor makes, and "O" for east.
      {Panel::Dms,
       "lgGrdEd",
       "52° 31’ 12” N, 13° 24’ 17” O",
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "17"}}},
      // A single coordinate with a hemisphere or a sign fills its axis alone.
      {Panel::Dms,
       "brminEd",
       "S 33° 51.407",
       {{"brGrdEd", "33"},
        {"brminEd", "51"},
        {"brSecEd", "24.42"},
        {"breite1CB", "S"},
        {"lgGrdEd", ""},
        {"laenge1CB", "O"}}},
      {Panel::Decimal, "LGEd", "W 8.5", {{"LGEd", "8.5"}, {"laengeCB", "W"}, {"BGEd", ""}}},
      // A number of degrees with a decimal comma gets a point.
      {Panel::Decimal, "LGEd", "8,80717", {{"LGEd", "8.80717"}, {"laengeCB", "O"}, {"BGEd", ""}}},
      {Panel::Decimal, "BGEd", "52,520008", {{"BGEd", "52.520008"}, {"LGEd", ""}}},
      // Anything else is the ordinary paste, cut to the field's length: minutes with a comma are no
      // coordinate, nor is "1e9" a pair of "1 E" and 9.
      {Panel::Dms, "lgGrdEd", "8,80717", {{"lgGrdEd", "8,8"}}},
      {Panel::Dm, "lg1MinEd", "8,80717", {{"lg1MinEd", "8,80717"}, {"lg1GrdEd", ""}}},
      {Panel::Decimal, "LGEd", "1e9", {{"LGEd", "1e9"}, {"BGEd", ""}}},
      {Panel::Decimal, "BGEd", "95.0, 13.4", {{"BGEd", "95.0, 13.4"}, {"LGEd", ""}}},
      {Panel::Decimal, "BGEd", "W 13.5", {{"BGEd", "W 13.5"}, {"LGEd", ""}}},
      {Panel::Decimal, "LGEd", "Hallo", {{"LGEd", "Hallo"}}},
      {Panel::Decimal, "LGEd", "52.5", {{"LGEd", "52.5"}, {"BGEd", ""}}},
      {Panel::Dms, "lgSecEd", "61,5", {{"lgSecEd", "61,5"}}},
      {Panel::Dms, "brGrdEd", "52° 61' 0\" N", {{"brGrdEd", de("52°")}, {"brminEd", ""}}},
  };
  expectPastes(cases);
}

// The primes of typesetting and the other marks people paste are minute and second marks, read before
// the text meets Windows-1252, which has none of them.
TEST(CoordinatePaste, PrimesAndTheirLookalikesAreMinutesAndSeconds) {
  const char* const primes = "52° 31′ 12″ N, 13° 24′ 17″ O";
  const char* const wikipedia = "52°31′12″N 13°24′18″E";
  const PasteCase cases[] = {
      {Panel::Decimal, "LGEd", primes, {{"BGEd", "52.52"}, {"LGEd", "13.40472"}, {"breiteCB", "N"}, {"laengeCB", "O"}}},
      {Panel::Dms,
       "brSecEd",
       primes,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "17"}}},
      {Panel::Dm,
       "lg1GrdEd",
       primes,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.2000"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.2833"}}},
      {Panel::Decimal, "BGEd", wikipedia, {{"BGEd", "52.52"}, {"LGEd", "13.405"}}},
      {Panel::Dms,
       "lgGrdEd",
       wikipedia,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "18"}}},
      {Panel::Dm,
       "br1MinEd",
       wikipedia,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.2000"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.3000"}}},
      // The modifier primes, the ordinal sign for degrees, two primes for seconds, thin and no-break spaces.
      {Panel::Dms,
       "brGrdEd",
       "52º31ʹ12ʺ\u2009N\u00A013˚24′18′′\u202FW",
       {{"brSecEd", "12"}, {"lgSecEd", "18"}, {"breite1CB", "N"}, {"laenge1CB", "W"}}},
      // The minus sign of typesetting.
      {Panel::Decimal,
       "BGEd",
       "−33.856784, 151.215297",
       {{"BGEd", "33.856784"}, {"breiteCB", "S"}, {"LGEd", "151.215297"}, {"laengeCB", "O"}}},
      // A single coordinate in primes fills its axis.
      {Panel::Dm, "br1GrdEd", "1°14.04′S", {{"br1GrdEd", "1"}, {"br1MinEd", "14.04"}, {"breite2CB", "S"}}},
      // Not a coordinate: the ordinary paste, which Windows-1252 refuses whole.
      {Panel::Dms, "lgMinEd", "24′", {{"lgMinEd", ""}}},
      {Panel::Decimal, "LGEd", "Łódź", {{"LGEd", ""}, {"BGEd", ""}}},
  };
  expectPastes(cases);
}

// A sign and a hemisphere letter on one coordinate contradict or repeat each other, whichever comes
// first; a sign alone names the hemisphere of a degree field's axis.
TEST(CoordinatePaste, SignsNameTheHemisphereUnlessALetterDoes) {
  const PasteCase cases[] = {
      {Panel::Decimal, "BGEd", "-52.5 N", {{"BGEd", "-52.5 N"}, {"breiteCB", "N"}, {"LGEd", ""}}},
      {Panel::Decimal, "BGEd", "N -52.5", {{"BGEd", "N -52.5"}, {"breiteCB", "N"}, {"LGEd", ""}}},
      {Panel::Decimal, "BGEd", "+52.5 S", {{"BGEd", "+52.5 S"}, {"breiteCB", "N"}}},
      {Panel::Dms, "brGrdEd", "-52.5 N", {{"brGrdEd", "-52"}, {"brminEd", ""}, {"breite1CB", "N"}}},
      {Panel::Dm, "br1GrdEd", "S -52.5", {{"br1GrdEd", "S -"}, {"br1MinEd", ""}, {"breite2CB", "N"}}},
      {Panel::Decimal, "LGEd", "52.5 N, -13.4 E", {{"LGEd", "52.5 N, -13.4 E"}, {"BGEd", ""}}},
      {Panel::Decimal, "LGEd", "-8,80717", {{"LGEd", "8.80717"}, {"laengeCB", "W"}, {"BGEd", ""}}},
      {Panel::Decimal, "LGEd", "-8.5", {{"LGEd", "8.5"}, {"laengeCB", "W"}}},
      {Panel::Decimal, "BGEd", "+13.5", {{"BGEd", "13.5"}, {"breiteCB", "N"}, {"LGEd", ""}}},
      {Panel::Dms,
       "lgGrdEd",
       "-8,80717",
       {{"lgGrdEd", "8"}, {"lgMinEd", "48"}, {"lgSecEd", "25.81"}, {"laenge1CB", "W"}, {"brGrdEd", ""}}},
      {Panel::Dm, "lg1GrdEd", "-8,80717", {{"lg1GrdEd", "8"}, {"lg1MinEd", "48.4302"}, {"laenge2CB", "W"}}},
      // Minutes and seconds are no degrees: a signed number there is pasted as it is.
      {Panel::Dms, "lgMinEd", "-8", {{"lgMinEd", "-8"}, {"lgGrdEd", ""}, {"laenge1CB", "O"}}},
      {Panel::Dm, "br1MinEd", "-8,5", {{"br1MinEd", "-8,5"}, {"br1GrdEd", ""}, {"breite2CB", "N"}}},
  };
  expectPastes(cases);
}

// A text that is not plainly one position is the ordinary paste into the field pasted into alone.
TEST(CoordinatePaste, AnAmbiguousTextIsTheOrdinaryPaste) {
  const PasteCase cases[] = {
      // 1.2 and 3, or 1 and 2.3.
      {Panel::Decimal, "LGEd", "1,2,3", {{"LGEd", "1,2,3"}, {"BGEd", ""}, {"laengeCB", "O"}}},
      {Panel::Dms, "lgGrdEd", "1,2,3", {{"lgGrdEd", "1,2"}, {"lgMinEd", ""}, {"brGrdEd", ""}}},
      {Panel::Dm, "lg1MinEd", "1,2,3", {{"lg1MinEd", "1,2,3"}, {"lg1GrdEd", ""}, {"br1MinEd", ""}}},
      {Panel::Decimal, "BGEd", "52,5,13,4", {{"BGEd", "52,5,13,4"}, {"LGEd", ""}}},
      // Degrees and minutes without marks or letters, or a pair?
      {Panel::Decimal, "BGEd", "52 31.200", {{"BGEd", "52 31.200"}, {"LGEd", ""}}},
      // With decimal commas and a separator that is plainly one, or a point and a comma, it is a pair.
      {Panel::Decimal, "BGEd", "52,520008, 13,404954", {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Decimal, "LGEd", "52.520008,13.404954", {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Decimal, "LGEd", "52, 13", {{"BGEd", "52"}, {"LGEd", "13"}}},
  };
  expectPastes(cases);
}

// What people copy from listings, web maps and links.
TEST(CoordinatePaste, ListingsUrisAndMapAddressesAreRead) {
  const char* const osm = "https://www.openstreetmap.org/#map=17/52.52001/13.40495";
  const char* const google = "https://www.google.com/maps/@52.520008,13.404954,17z";
  const PasteCase cases[] = {
      // A geocaching listing without degree signs.
      {Panel::Decimal, "BGEd", "N 52 31.200 E 013 24.297", {{"BGEd", "52.52"}, {"LGEd", "13.40495"}}},
      {Panel::Dm,
       "lg1GrdEd",
       "N 52 31.200 E 013 24.297",
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.200"}, {"lg1GrdEd", "013"}, {"lg1MinEd", "24.297"}}},
      {Panel::Dms,
       "brGrdEd",
       "52 31 12 N 13 24 18 E",
       {{"brGrdEd", "52"}, {"brminEd", "31"}, {"brSecEd", "12"}, {"lgSecEd", "18"}}},
      {Panel::Decimal, "LGEd", "52.520008 / 13.404954", {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Dms,
       "lgSecEd",
       "52.520008 / 13.404954",
       {{"brGrdEd", "52"}, {"brminEd", "31"}, {"brSecEd", "12.03"}, {"lgSecEd", "17.83"}}},
      // geo URIs: an altitude and parameters may follow; another reference system is no position.
      {Panel::Decimal, "LGEd", "geo:52.520008,13.404954", {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Dms,
       "brGrdEd",
       "GEO:-33.856784,-151.215297,12;u=35",
       {{"brGrdEd", "33"}, {"brSecEd", "24.42"}, {"lgGrdEd", "151"}, {"breite1CB", "S"}, {"laenge1CB", "W"}}},
      {Panel::Decimal, "BGEd", "geo:52.5,13.4;crs=utm", {{"BGEd", "geo:52.5,13.4;crs=utm"}, {"LGEd", ""}}},
      {Panel::Decimal, "BGEd", "geo:95,13", {{"BGEd", "geo:95,13"}, {"LGEd", ""}}},
      // OpenStreetMap: the map's centre, or the marker that our own map link sets.
      {Panel::Dm,
       "br1MinEd",
       osm,
       {{"br1GrdEd", "52"}, {"br1MinEd", "31.2006"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.2970"}}},
      {Panel::Decimal, "LGEd", osm, {{"BGEd", "52.52001"}, {"LGEd", "13.40495"}}},
      {Panel::Decimal,
       "BGEd",
       "https://www.openstreetmap.org/?mlat=-33.856784&mlon=-151.215297#map=15/-30/-150",
       {{"BGEd", "33.856784"}, {"breiteCB", "S"}, {"LGEd", "151.215297"}, {"laengeCB", "W"}}},
      // Google Maps: the map's centre, or the pin of a search.
      {Panel::Decimal, "LGEd", google, {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}}},
      {Panel::Dms,
       "lgGrdEd",
       google,
       {{"brGrdEd", "52"}, {"brminEd", "31"}, {"brSecEd", "12.03"}, {"lgSecEd", "17.83"}}},
      {Panel::Decimal,
       "BGEd",
       "https://www.google.de/maps/search/?api=1&query=52.520008%2C-13.404954",
       {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}, {"laengeCB", "W"}}},
      {Panel::Decimal, "BGEd", "https://maps.google.com/?q=52.5,13.4", {{"BGEd", "52.5"}, {"LGEd", "13.4"}}},
      {Panel::Decimal,
       "BGEd",
       "https://www.google.de/maps/search/Museum/@52.5,13.4,15z?q=Museum",
       {{"BGEd", "52.5"}, {"LGEd", "13.4"}}},
      // Other sites, and addresses without a position, are pasted as they are.
      {Panel::Decimal,
       "BGEd",
       "https://example.com/#map=17/52.5/13.4",
       {{"BGEd", "https://example.com/#map=17/52.5/13.4"}, {"LGEd", ""}}},
      {Panel::Decimal,
       "BGEd",
       "https://www.openstreetmap.org/node/240109189",
       {{"BGEd", "https://www.openstreetmap.org/node/240109189"}, {"LGEd", ""}}},
      {Panel::Decimal,
       "BGEd",
       "https://www.google.com/search?q=52.5,13.4",
       {{"BGEd", "https://www.google.com/search?q=52.5,13.4"}, {"LGEd", ""}}},
  };
  expectPastes(cases);
}

// A paste of Windows-1252 text (what the toolkit inserted on its own) goes through the same reader.
TEST(CoordinatePaste, AWindows1252PasteIsReadAlike) {
  TestWindow window;
  show(window.form, Panel::Dm);
  window.form.lg1MinEd.paste(de("52° 31’ 12” N, 13° 24’ 17” O"));
  EXPECT_EQ(window.form.br1MinEd.text(), "31.2000");
  EXPECT_EQ(window.form.lg1MinEd.text(), "24.2833");
}

// The toolkit's own paste (the line edit's context menu) reaches a field as an edit that inserts text.
TEST(CoordinatePaste, AnEditThatInsertsTextIsAPasteToo) {
  TestWindow window;
  show(window.form, Panel::Dms);
  window.form.lgGrdEd.editText("52.520008, 13.404954");
  EXPECT_EQ(window.form.brSecEd.text(), "12.03");
  EXPECT_EQ(window.form.lgGrdEd.text(), "13");
  EXPECT_EQ(window.form.lgSecEd.text(), "17.83");
  window.form.lgGrdEd.editText("1");  // a deletion stays a deletion
  EXPECT_EQ(window.form.lgGrdEd.text(), "1");
}

struct MapCase {
  Panel panel;
  std::map<std::string, std::string> fields;
  const char* address;  // nothing offered where empty
};

TEST(MapLink, TheMenuOpensTheMapAtThePositionOfAnyPanel) {
  const MapCase cases[] = {
      {Panel::Decimal,
       {{"BGEd", "52.520008"}, {"LGEd", "13.404954"}},
       "https://www.openstreetmap.org/?mlat=52.520008&mlon=13.404954#map=15/52.520008/13.404954"},
      {Panel::Decimal,
       {{"BGEd", "33.856784"}, {"breiteCB", "S"}, {"LGEd", "151.215297"}, {"laengeCB", "W"}},
       "https://www.openstreetmap.org/?mlat=-33.856784&mlon=-151.215297#map=15/-33.856784/-151.215297"},
      {Panel::Decimal, {{"BGEd", ".5"}, {"LGEd", "0"}}, "https://www.openstreetmap.org/?mlat=0.5&mlon=0#map=15/0.5/0"},
      {Panel::Dms,
       {{"brGrdEd", "52"},
        {"brminEd", "31"},
        {"brSecEd", "12.5"},
        {"lgGrdEd", "13"},
        {"lgMinEd", "24"},
        {"lgSecEd", "30"},
        {"laenge1CB", "W"}},
       "https://www.openstreetmap.org/?mlat=52.52013&mlon=-13.40833#map=15/52.52013/-13.40833"},
      {Panel::Dm,
       {{"br1GrdEd", "40"}, {"br1MinEd", "41.355"}, {"lg1GrdEd", "74"}, {"lg1MinEd", "2.67"}, {"laenge2CB", "W"}},
       "https://www.openstreetmap.org/?mlat=40.68925&mlon=-74.0445#map=15/40.68925/-74.0445"},
      // Incomplete, no number, or off the globe: no entry, so no menu.
      {Panel::Decimal, {{"BGEd", "52.5"}}, ""},
      {Panel::Decimal, {{"BGEd", "52.5"}, {"LGEd", "abc"}}, ""},
      {Panel::Decimal, {{"BGEd", "95"}, {"LGEd", "13"}}, ""},
      {Panel::Dms, {{"brGrdEd", "52"}, {"brminEd", "31"}, {"brSecEd", "12"}, {"lgGrdEd", "13"}, {"lgMinEd", "24"}}, ""},
      {Panel::Dm, {{"br1MinEd", "31.2"}, {"lg1GrdEd", "13"}, {"lg1MinEd", "24.3"}}, ""},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.address);
    TestWindow window;
    show(window.form, c.panel);
    for (const auto& [name, text] : c.fields) {
      Control* control = window.form.findControl(name);
      if (auto* field = dynamic_cast<TextField*>(control)) field->setText(text);
      if (auto* selector = dynamic_cast<ComboBox*>(control)) chooseHemisphere(*selector, text);
    }
    window.form.KoordinatenPopup.popUp();
    const bool offered = *c.address != '\0';
    EXPECT_EQ(window.form.KoordinatenPopup.visibleItems().size(), offered ? 1u : 0u);
    window.form.KoordinatenPopup.choose(window.form.KarteZeigenItem);
    EXPECT_EQ(window.platform.openedAddresses,
              offered ? std::vector<std::string>{c.address} : std::vector<std::string>{});
    EXPECT_TRUE(window.platform.failures.empty());
  }
}

TEST(MapLink, EveryPanelHasTheMenu) {
  TestWindow window;
  for (const GroupBox* panel : {&window.form.Standort1GB, &window.form.Standort2GB, &window.form.Standort3GB}) {
    EXPECT_EQ(panel->popupMenu(), &window.form.KoordinatenPopup);
  }
  EXPECT_EQ(window.form.KarteZeigenItem.caption(), "Auf Karte zeigen");
  EXPECT_EQ(mapAddress("-1.5", "2"), "https://www.openstreetmap.org/?mlat=-1.5&mlon=2#map=15/-1.5/2");
}

}  // namespace
