// The help window's page: headings, text blocks, the picture of the main window and the close button.
#include "shell/hilfe_unit2.h"

#include <initializer_list>
#include <string_view>

#include "text/windows1252.h"

namespace {

std::string de(std::string_view utf8) { return windows1252::literal(utf8); }

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kNavy{0, 0, 128};

void fill(MultiLineText& block, std::initializer_list<std::string_view> lines) {
  block.setTextBlock(true);
  block.setFont({"Arial", 16, false, false, kNavy});
  for (const std::string_view line : lines) block.lines().append(de(line));
}

}  // namespace

THilfeForm::THilfeForm(Application& application)
    : Form(application, "HilfeForm", "Hilfe", {237, 155, 782, 530}, false),
      Image1(*this, "Image1", {24, 136, 460, 328}, false),
      Label1(*this, "Label1", {48, 16}, "Kleine Anleitung zur Bedienung des Programmes Pinwerk"),
      Memo1(*this, "Memo1", {16, 48, 681, 65}, 0),
      Label2(*this, "Label2", {488, 120}, "Kategorie"),
      Memo2(*this, "Memo2", {488, 144, 217, 177}, 1),
      Label3(*this, "Label3", {488, 328}, "Objekt"),
      Memo3(*this, "Memo3", {488, 352, 217, 137}, 2),
      Label9(*this, "Label9", {24, 488}, "Kategorie-Sybol"),
      Memo9(*this, "Memo9", {24, 512, 689, 93}, 9),
      Label4(*this, "Label4", {24, 616}, "Kommentar"),
      Memo4(*this, "Memo4", {24, 640, 689, 27}, 3),
      Label5(*this, "Label5", {24, 672}, "Eingabe der Koordinaten"),
      Memo5(*this, "Memo5", {24, 696, 697, 265}, 4),
      Label6(*this, "Label6", {24, 969}, "Adresse"),
      Memo6(*this, "Memo6", {24, 993, 705, 48}, 5),
      Label7(*this, "Label7", {24, 1047}, de("Menü")),
      Memo7(*this, "Memo7", {24, 1071, 705, 205}, 6),
      Label8(*this, "Label8", {24, 1279}, "Export der erstellten Favoriten in Destinator PN"),
      Memo8(*this, "Memo8", {24, 1311, 705, 400}, 7),
      BitBtn1(*this, "BitBtn1", {296, 1514, 153, 25}, 8, "Hilfe schliessen", "ende") {
  setVisible(false);
  setScrollsPage(true);
  setColor({255, 255, 255});
  setFont({"MS Sans Serif", 11, false, false, {}});
  Label1.setFont({"Arial", 19, true, true, kRed});
  for (Label* heading : {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9}) {
    heading->setFont({"Arial", 16, true, true, kRed});
  }
  BitBtn1.setClosesWindow(true);
  Image1.setImage(QImage(":/pinwerk/hauptfenster.png"));

  fill(Memo1, {
                  "Mit diesem Programm erstellen Sie ganz einfach die Exportdatei für Ihre",
                  "Destinator-Favoriten. Die Datei im csv-Format wird anschliessend mit Hilfe",
                  "von Destinator Console in das Navigationsprogramm übertragen.",
              });
  fill(Memo2, {
                  "Unter dem hier",
                  "eingegebenen Namen wird",
                  "die csv-Datei gespeichert.",
                  "Nach dem Export erscheint",
                  "dieser Name auf dem",
                  "PocketPC unter den",
                  "Kategorien der Favoriten.",
                  "Wählen Sie ihn deshalb",
                  "mit Bedacht.",
              });
  fill(Memo3, {
                  "Hier legen Sie den Namen",
                  "des einzelnen Objektes",
                  "fest. Nach dem Export",
                  "wird es auf dem PocketPC",
                  "im Unterordner \"Objekt\"",
                  "des Favoriten-Ordners",
                  "aufgeführt.",
              });
  fill(Memo9, {
                  "Sobald das Feld Kategorie einen Eintrag enthält, wird das Symbol aktiv.",
                  "Ein Klick darauf öffnet ein Bild als Symbol der Kategorie. Die bmp-Datei",
                  "muss nicht die vorgeschriebene Grösse haben, sie wird automatisch angepasst.",
                  "Nach einem Klick auf \"Ändern\" können die Änderungen gespeichert werden.",
                  "Beim Speichern wird die csv-Datei zusammen mit ihrem Symbol geschrieben.",
              });
  fill(Memo4, {"Ein kurzer Kommentar zum aktuellen Objekt; das Feld darf auch leer bleiben."});
  fill(Memo5, {
                  "Wählen Sie zuerst die Schreibweise, in der Ihnen die Koordinaten vorliegen:",
                  "dezimal (xx.xxxxx), Grad und Minuten (xx mm.mmmm) oder Grad, Minuten und",
                  "Sekunden (xx mm ss.s). Die Eingabemaske passt sich der Schreibweise an.",
                  "Neben den Zahlen legen Sie fest, ob der Ort bei",
                  "     O  -  östlicher Länge,",
                  "     W  -  westlicher Länge,",
                  "     N  -  nördlicher Breite oder",
                  "     S  -  südlicher Breite",
                  "liegt. Die Voreinstellung passt zu den Koordinaten Mitteleuropas.",
                  "",
                  "Sind Koordinaten eingegeben, zeigt ein Wechsel der Schreibweise die Werte",
                  "umgerechnet an. So rechnet das Programm dezimale geographische Koordinaten",
                  "auch in Grad, Minuten und Sekunden um und umgekehrt.",
                  "",
                  "",
              });
  fill(Memo6, {
                  "Ist die Adresse des Objektes bekannt, kann sie hier eingegeben werden.",
                  "Die Adressfelder dürfen auch leer bleiben.",
              });
  fill(Memo7, {
                  "Neue Kategorie:  Anlegen einer neuen Favoriten-Kategorie mit neuen Objekten",
                  "Neues Objekt   :  Erstellen eines neuen Objektes innerhalb der bestehenden Kategorie",
                  "Einfügen           :  Die Daten des aktuellen Objektes werden in die Liste eingefügt",
                  "Ändern             :  Änderungen der Daten des ausgewählten Objektes werden in die Liste "
                  "übernommen",
                  "Speichern        :  Speichern der Favoriten-Datei im csv-Format im ausgewählten Ordner",
                  "Öffnen             :  Öffnen einer bereits bestehenden Favoritenliste für Ergänzungen oder "
                  "Änderungen",
                  "Löschen          :  Löschen des ausgewählten Objektes aus der Favoritenliste  ",
                  "Hilfe                 :  Diese Anleitung",
                  "Ende                :  Programmende",
                  "",
                  "Ein Klick auf das Logo führt bei bestehender Internetverbindung zur Homepage.",
              });
  fill(Memo8, {
                  "1. Destinator-Console starten",
                  "2. Ein Land auswählen",
                  "3. Favoriten-Importer starten",
                  "4. Unter Eingabedatei die mit Pinwerk erstellte Favoriten-Datei auswählen",
                  "5. Konvertieren anklicken",
                  "6. Bei bestehender Verbindung zum PocketPC auf Laden klicken",
                  "",
                  "Die Favoriten befinden sich nun auf dem PocketPC unter den Destinator-Favoriten.",
                  "",
                  "Bitte Beachten: Objekte, die direkt in Destinator zur Kategorie hinzugefügt wurden,",
                  // Short lines where "Hilfe schliessen" lies on the block.
                  "können mit Pinwerk nicht",
                  "nachträglich bearbeitet",
                  "werden. Ein neuer Export",
                  "vom PC überschreibt solche Objekte der gewählten Kategorie.",
                  "",
                  "",
              });
}
