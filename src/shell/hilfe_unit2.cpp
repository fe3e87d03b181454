// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's page: headings, text blocks, the picture of the main window and the close button.
#include "shell/hilfe_unit2.h"

#include <string_view>

#include "text/literal.h"

using windows1252::Literal;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kNavy{0, 0, 128};

// The lines of the text are parted by "\n".
void fill(MultiLineText& block, std::string_view text) {
  block.setTextBlock(true);
  block.setFont({"Arial", 16, false, false, kNavy});
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    block.lines().append(std::string(text.substr(start, end - start)));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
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
      Label7(*this, "Label7", {24, 1047}, Literal("Menü")),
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

  fill(Memo1, Literal("Mit diesem Programm erstellen Sie ganz einfach die Exportdatei für Ihre\n"
                      "Destinator-Favoriten. Die Datei im csv-Format wird anschliessend mit Hilfe\n"
                      "von Destinator Console in das Navigationsprogramm übertragen."));
  fill(Memo2, Literal("Unter dem hier\n"
                      "eingegebenen Namen wird\n"
                      "die csv-Datei gespeichert.\n"
                      "Nach dem Export erscheint\n"
                      "dieser Name auf dem\n"
                      "PocketPC unter den\n"
                      "Kategorien der Favoriten.\n"
                      "Wählen Sie ihn deshalb\n"
                      "mit Bedacht."));
  fill(Memo3, Literal("Hier legen Sie den Namen\n"
                      "des einzelnen Objektes\n"
                      "fest. Nach dem Export\n"
                      "wird es auf dem PocketPC\n"
                      "im Unterordner \"Objekt\"\n"
                      "des Favoriten-Ordners\n"
                      "aufgeführt."));
  fill(Memo9, Literal("Sobald das Feld Kategorie einen Eintrag enthält, wird das Symbol aktiv.\n"
                      "Ein Klick darauf öffnet ein Bild als Symbol der Kategorie. Die bmp-Datei\n"
                      "muss nicht die vorgeschriebene Grösse haben, sie wird automatisch angepasst.\n"
                      "Nach einem Klick auf \"Ändern\" können die Änderungen gespeichert werden.\n"
                      "Beim Speichern wird die csv-Datei zusammen mit ihrem Symbol geschrieben."));
  fill(Memo4, Literal("Ein kurzer Kommentar zum aktuellen Objekt; das Feld darf auch leer bleiben."));
  fill(Memo5, Literal("Wählen Sie zuerst die Schreibweise, in der Ihnen die Koordinaten vorliegen:\n"
                      "dezimal (xx.xxxxx), Grad und Minuten (xx mm.mmmm) oder Grad, Minuten und\n"
                      "Sekunden (xx mm ss.s). Die Eingabemaske passt sich der Schreibweise an.\n"
                      "Neben den Zahlen legen Sie fest, ob der Ort bei\n"
                      "     O  -  östlicher Länge,\n"
                      "     W  -  westlicher Länge,\n"
                      "     N  -  nördlicher Breite oder\n"
                      "     S  -  südlicher Breite\n"
                      "liegt. Die Voreinstellung passt zu den Koordinaten Mitteleuropas.\n"
                      "\n"
                      "Sind Koordinaten eingegeben, zeigt ein Wechsel der Schreibweise die Werte\n"
                      "umgerechnet an. So rechnet das Programm dezimale geographische Koordinaten\n"
                      "auch in Grad, Minuten und Sekunden um und umgekehrt.\n"
                      "\n"));
  fill(Memo6, Literal("Ist die Adresse des Objektes bekannt, kann sie hier eingegeben werden.\n"
                      "Die Adressfelder dürfen auch leer bleiben."));
  fill(Memo7, Literal("Neue Kategorie:  Anlegen einer neuen Favoriten-Kategorie mit neuen Objekten\n"
                      "Neues Objekt   :  Erstellen eines neuen Objektes innerhalb der bestehenden Kategorie\n"
                      "Einfügen           :  Die Daten des aktuellen Objektes werden in die Liste eingefügt\n"
                      "Ändern             :  Änderungen der Daten des ausgewählten Objektes werden in die Liste "
                      "übernommen\n"
                      "Speichern        :  Speichern der Favoriten-Datei im csv-Format im ausgewählten Ordner\n"
                      "Öffnen             :  Öffnen einer bereits bestehenden Favoritenliste für Ergänzungen oder "
                      "Änderungen\n"
                      "Löschen          :  Löschen des ausgewählten Objektes aus der Favoritenliste  \n"
                      "Hilfe                 :  Diese Anleitung\n"
                      "Ende                :  Programmende\n"
                      "\n"
                      "Ein Klick auf das Logo führt bei bestehender Internetverbindung zur Homepage."));
  fill(Memo8, Literal("1. Destinator-Console starten\n"
                      "2. Ein Land auswählen\n"
                      "3. Favoriten-Importer starten\n"
                      "4. Unter Eingabedatei die mit Pinwerk erstellte Favoriten-Datei auswählen\n"
                      "5. Konvertieren anklicken\n"
                      "6. Bei bestehender Verbindung zum PocketPC auf Laden klicken\n"
                      "\n"
                      "Die Favoriten befinden sich nun auf dem PocketPC unter den Destinator-Favoriten.\n"
                      "\n"
                      "Bitte Beachten: Objekte, die direkt in Destinator zur Kategorie hinzugefügt wurden,\n"
                      // Short lines where "Hilfe schliessen" lies on the block.
                      "können mit Pinwerk nicht\n"
                      "nachträglich bearbeitet\n"
                      "werden. Ein neuer Export\n"
                      "vom PC überschreibt solche Objekte der gewählten Kategorie.\n"
                      "\n"));
}
