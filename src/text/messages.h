// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user sees or hears, each written once. Each is a checked Windows-1252 literal, also
// the front end's, which turns it into a Qt string as it does every text of the window. A text's
// placeholders %s are filled in their order (fillMessage; fillQtMessage where an argument may hold
// characters outside Windows-1252, a path or the program's name), so a sentence is never glued from pieces.
#pragma once

#include "text/literal.h"

namespace messages {

using windows1252::Literal;

// The main window: its caption, the captions of its controls and their hints.
inline constexpr Literal kMainWindowCaption{"Favoriten für Destinator PN"};
inline constexpr Literal kKategorieCaption{"Kategorie"};
inline constexpr Literal kObjektCaption{"Objekt"};
inline constexpr Literal kKommentarCaption{"Kommentar"};
inline constexpr Literal kKoordinatenCaption{" Koordinaten "};
inline constexpr Literal kLaengengradCaption{"Längengrad"};
inline constexpr Literal kBreitengradCaption{"Breitengrad"};
inline constexpr Literal kLaengeCaption{"Länge"};
inline constexpr Literal kBreiteCaption{"Breite"};
inline constexpr Literal kDegreeSign{"°"};
inline constexpr Literal kMinuteSign{"'"};
inline constexpr Literal kSecondSign{"''"};
inline constexpr Literal kDecimalNotationCaption{"xx.xxxxx"};
inline constexpr Literal kDmsNotationCaption{"xx mm ss.s"};
inline constexpr Literal kDmNotationCaption{"xx mm.mmmm"};
inline constexpr Literal kAdresseCaption{" Adresse "};
inline constexpr Literal kStrasseCaption{"Strasse"};
inline constexpr Literal kNrCaption{"Nr."};
inline constexpr Literal kPlzCaption{"PLZ"};
inline constexpr Literal kOrtCaption{"Ort"};
inline constexpr Literal kNeuBtnCaption{"Neue Kategorie"};
inline constexpr Literal kNeuObjBtnCaption{"Neues Objekt"};
inline constexpr Literal kEinfuegenBtnCaption{"Einfügen"};
inline constexpr Literal kAendernBtnCaption{"Ändern"};
inline constexpr Literal kHilfeBtnCaption{"&Hilfe"};
inline constexpr Literal kSpeichernBtnCaption{"Speichern"};
inline constexpr Literal kLadenBtnCaption{"Öffnen"};
inline constexpr Literal kLoeschenBtnCaption{"Löschen"};
inline constexpr Literal kEndeBtnCaption{"Ende"};
inline constexpr Literal kSymbolHint{"Hier klicken, um neues Symbol einzufügen"};
inline constexpr Literal kNeuBtnHint{"Neue Kategorie erstellen"};
inline constexpr Literal kNeuObjBtnHint{"Neues Objekt erstellen"};
inline constexpr Literal kEinfuegenBtnHint{"Objekt einfügen"};
inline constexpr Literal kAendernBtnHint{"Objekt ändern"};
inline constexpr Literal kSpeichernBtnHint{"Kategorie speichern"};
inline constexpr Literal kLadenBtnHint{"Bestehende Kategorie öffnen"};
inline constexpr Literal kLoeschenBtnHint{"Objekt löschen"};
inline constexpr Literal kEndeBtnHint{"Programm beenden"};
// Entry 0 of the object selector, which stands for a new object.
inline constexpr Literal kNewObjectMarker{" === NEU ==="};
inline constexpr Literal kPictureFilter{"Bitmaps (*.bmp)|*.bmp"};
// The save dialog's kinds: the category file, then the exports.
inline constexpr Literal kSaveDialogFilter{"Destinator-Favorit|*.csv|GPX-Datei|*.gpx|KML-Datei|*.kml"};
inline constexpr Literal kShowOnMapItem{"Auf Karte zeigen"};

// What a screen reader calls the main window's controls that no caption names, or names twice.
inline constexpr Literal kPanel1Name{"Rahmen des Kategorie-Symbols"};
inline constexpr Literal kSymbolName{"Kategorie-Symbol"};
inline constexpr Literal kStandort1GBName{"Koordinaten dezimal"};
inline constexpr Literal kLaengeHemisphereName{"Hemisphäre Länge"};
inline constexpr Literal kBreiteHemisphereName{"Hemisphäre Breite"};
inline constexpr Literal kStandort2GBName{"Koordinaten in Grad, Minuten und Sekunden"};
inline constexpr Literal kLgGrdEdName{"Längengrad, Grad"};
inline constexpr Literal kLgMinEdName{"Längengrad, Minuten"};
inline constexpr Literal kLgSecEdName{"Längengrad, Sekunden"};
inline constexpr Literal kLaenge1CBName{"Hemisphäre Länge (Grad, Minuten, Sekunden)"};
inline constexpr Literal kBrGrdEdName{"Breitengrad, Grad"};
inline constexpr Literal kBrMinEdName{"Breitengrad, Minuten"};
inline constexpr Literal kBrSecEdName{"Breitengrad, Sekunden"};
inline constexpr Literal kBreite1CBName{"Hemisphäre Breite (Grad, Minuten, Sekunden)"};
inline constexpr Literal kStandort3GBName{"Koordinaten in Grad und Dezimalminuten"};
inline constexpr Literal kLg1GrdEdName{"Längengrad, Grad (Dezimalminuten)"};
inline constexpr Literal kLg1MinEdName{"Längengrad, Dezimalminuten"};
inline constexpr Literal kLaenge2CBName{"Hemisphäre Länge (Dezimalminuten)"};
inline constexpr Literal kBr1GrdEdName{"Breitengrad, Grad (Dezimalminuten)"};
inline constexpr Literal kBr1MinEdName{"Breitengrad, Dezimalminuten"};
inline constexpr Literal kBreite2CBName{"Hemisphäre Breite (Dezimalminuten)"};
inline constexpr Literal kAdressGBName{"Adresse"};
inline constexpr Literal kNrEdName{"Hausnummer"};
inline constexpr Literal kPlzEdName{"Postleitzahl"};
inline constexpr Literal kImage1Name{"Logo, öffnet die Homepage"};
inline constexpr Literal kMemoName{"Objektzeilen"};
inline constexpr Literal kDecimalNotationName{"Dezimalgrad"};
inline constexpr Literal kDmsNotationName{"Grad, Minuten, Sekunden"};
inline constexpr Literal kDmNotationName{"Grad, Dezimalminuten"};
inline constexpr Literal kNotationGroupName{"Koordinatenformat"};

// The help window; its text blocks part their lines by "\n".
inline constexpr Literal kHilfeCaption{"Hilfe"};
inline constexpr Literal kHilfeTitle{"Kleine Anleitung zur Bedienung des Programmes Pinwerk"};
inline constexpr Literal kHilfeIntroduction{
    "Mit diesem Programm erstellen Sie ganz einfach die Exportdatei für Ihre\n"
    "Destinator-Favoriten. Die Datei im csv-Format wird anschliessend mit Hilfe\n"
    "von Destinator Console in das Navigationsprogramm übertragen."};
inline constexpr Literal kHilfeKategorieHeading{"Kategorie"};
inline constexpr Literal kHilfeKategorie{
    "Unter dem hier\n"
    "eingegebenen Namen wird\n"
    "die csv-Datei gespeichert.\n"
    "Nach dem Export erscheint\n"
    "dieser Name auf dem\n"
    "PocketPC unter den\n"
    "Kategorien der Favoriten.\n"
    "Wählen Sie ihn deshalb\n"
    "mit Bedacht."};
inline constexpr Literal kHilfeObjektHeading{"Objekt"};
inline constexpr Literal kHilfeObjekt{
    "Hier legen Sie den Namen\n"
    "des einzelnen Objektes\n"
    "fest. Nach dem Export\n"
    "wird es auf dem PocketPC\n"
    "im Unterordner \"Objekt\"\n"
    "des Favoriten-Ordners\n"
    "aufgeführt."};
inline constexpr Literal kHilfeSymbolHeading{"Kategorie-Sybol"};
inline constexpr Literal kHilfeSymbol{
    "Sobald das Feld Kategorie einen Eintrag enthält, wird das Symbol aktiv.\n"
    "Ein Klick darauf öffnet ein Bild als Symbol der Kategorie. Die bmp-Datei\n"
    "muss nicht die vorgeschriebene Grösse haben, sie wird automatisch angepasst.\n"
    "Nach einem Klick auf \"Ändern\" können die Änderungen gespeichert werden.\n"
    "Beim Speichern wird die csv-Datei zusammen mit ihrem Symbol geschrieben."};
inline constexpr Literal kHilfeKommentarHeading{"Kommentar"};
inline constexpr Literal kHilfeKommentar{"Ein kurzer Kommentar zum aktuellen Objekt; das Feld darf auch leer bleiben."};
inline constexpr Literal kHilfeKoordinatenHeading{"Eingabe der Koordinaten"};
inline constexpr Literal kHilfeKoordinaten{
    "Wählen Sie zuerst die Schreibweise, in der Ihnen die Koordinaten vorliegen:\n"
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
    "\n"};
inline constexpr Literal kHilfeAdresseHeading{"Adresse"};
inline constexpr Literal kHilfeAdresse{
    "Ist die Adresse des Objektes bekannt, kann sie hier eingegeben werden.\n"
    "Die Adressfelder dürfen auch leer bleiben."};
inline constexpr Literal kHilfeMenueHeading{"Menü"};
inline constexpr Literal kHilfeMenue{
    "Neue Kategorie:  Anlegen einer neuen Favoriten-Kategorie mit neuen Objekten\n"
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
    "Ein Klick auf das Logo führt bei bestehender Internetverbindung zur Homepage."};
inline constexpr Literal kHilfeExportHeading{"Export der erstellten Favoriten in Destinator PN"};
inline constexpr Literal kHilfeExport{
    "1. Destinator-Console starten\n"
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
    "\n"};
inline constexpr Literal kHilfeCloseCaption{"Hilfe schliessen"};

// Reports after importing and exporting; each list of objects follows its heading line by line.
inline constexpr Literal kObjectsReadOne{"1 Objekt gelesen."};
inline constexpr Literal kObjectsReadMany{"%s Objekte gelesen."};
inline constexpr Literal kNothingReplaced{"In keinem Objekt mussten Zeichen ersetzt werden."};
inline constexpr Literal kReplacedCharactersIn{
    "Zeichen, die eine Kategorie nicht aufnehmen kann, wurden durch \"?\" ersetzt in:"};
inline constexpr Literal kReplacedCommasIn{
    "Kommas, die die Felder einer Kategorie trennen, wurden durch \";\" ersetzt in:"};
inline constexpr Literal kWithoutPositionIn{"Ohne gültige Position übernommen (Koordinaten leer):"};
inline constexpr Literal kDescriptionBehindCommentIn{
    "Die Beschreibung der Datei steht hinter dem Kommentar (nach \"; \") in:"};
inline constexpr Literal kSkippedPlacemarkOne{"1 Placemark ohne Punkt wurde übergangen."};
inline constexpr Literal kSkippedPlacemarksMany{"%s Placemarks ohne Punkt wurden übergangen."};
inline constexpr Literal kSkippedRoutePointOne{
    "1 Routen- oder Trackpunkt wurde übergangen: aus einer Datei mit Wegpunkten werden nur diese gelesen."};
inline constexpr Literal kSkippedRoutePointsMany{
    "%s Routen- und Trackpunkte wurden übergangen: aus einer Datei mit Wegpunkten werden nur diese gelesen."};
inline constexpr Literal kExported{"Die Kategorie wurde exportiert."};
inline constexpr Literal kReplacedControlsIn{
    "Steuerzeichen, die XML nicht aufnehmen kann, wurden durch Leerzeichen ersetzt in:"};
inline constexpr Literal kLeftOutIn{"Ohne gültige Position nicht exportiert:"};
// An object in those lists: by its name; by its number where it has none; by both where the name
// lost characters.
inline constexpr Literal kObjectLabel{"„%s“"};
inline constexpr Literal kObjectWithoutName{"Objekt %s (ohne Namen)"};
inline constexpr Literal kObjectByNumber{"Objekt %s (%s)"};
inline constexpr Literal kCategoryLabel{"Kategorie „%s“"};
// The last line of a list cut short: the number of objects not named.
inline constexpr Literal kMoreObjects{"und %s weitere"};

// Start-up's offer of an ended program's unsaved category: the question's first paragraph.
inline constexpr Literal kRecoverUnnamed{
    "Beim letzten Lauf wurde das Programm beendet, ohne die Änderungen an einer Kategorie ohne Namen zu "
    "speichern."};
inline constexpr Literal kRecoverNamed{
    "Beim letzten Lauf wurde das Programm beendet, ohne die Änderungen an der Kategorie „%s“ zu speichern."};

// The command line; %s is the program's name as it was called, unless told otherwise.
inline constexpr Literal kUsage{"Aufruf: %s [OPTION] [DATEI]\n       %s --output ZIEL DATEI\n"};
// After the usage: what the program does, its options, its exit codes, its files and its keys.
inline constexpr Literal kHelp{
    "Favoriten-Kategorien für ein Navigationsprogramm bearbeiten: Objekte mit Name, Kommentar,\n"
    "Position und Adresse, gespeichert als csv-Datei mit einem Symbol.\n"
    "\n"
    "Mit DATEI öffnet Pinwerk diese Kategorie-Datei, wie es „Öffnen“ tut.\n"
    "\n"
    "Mit --output ZIEL liest Pinwerk DATEI ohne Fenster, wie „Öffnen“ es tut (eine\n"
    "Kategorie-Datei mit ihrem Symbol, GPX, KML oder eine Tabelle mit Kopfzeile), und\n"
    "schreibt sie nach ZIEL, wie „Speichern“ es tut: endet ZIEL auf .gpx oder .kml, als\n"
    "GPX- oder KML-Datei, sonst als Kategorie-Datei mit ihrem Symbol daneben. Der Bericht\n"
    "über das Gelesene steht auf der Standardfehlerausgabe. Eine Datei, die keine\n"
    "Kategorie-Datei ist, ersetzt Pinwerk dabei nicht.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help          diese Hilfe zeigen und beenden\n"
    "  -v, --version       die Version zeigen und beenden\n"
    "      --output ZIEL   DATEI ohne Fenster nach ZIEL umwandeln\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn beim Umwandeln Lesen oder Schreiben scheitert,\n"
    "2 bei einem falschen Aufruf.\n"
    "\n"
    "Dateien:\n"
    "  Liest Kategorie-Dateien (.csv, Windows-1252, CR LF) mit dem Symbol daneben\n"
    "  (KATEGORIE.bmp), GPX 1.0 und 1.1, KML 2.2 und Tabellen mit Kopfzeile (.csv, .txt)\n"
    "  sowie als Symbol Bilder in BMP, JPEG und ICO.\n"
    "  Schreibt Kategorie-Dateien mit ihrem Symbol (BMP, 16 × 16 Punkte), GPX 1.1 und KML 2.2.\n"
    "\n"
    "Wiederherstellung:\n"
    "  Solange eine Kategorie ungespeichert geändert ist, hält Pinwerk jede Änderung in einem\n"
    "  Journal fest, in $XDG_STATE_HOME/pinwerk, ohne diese Variable in ~/.local/state/pinwerk.\n"
    "  Endet das Programm ohne zu speichern, bietet der nächste Start die Arbeit wieder an;\n"
    "  Schließen des Fensters entfernt das Journal, wenn nichts ungespeichert bleibt.\n"
    "\n"
    "Tasten in den Textfeldern:\n"
    "  Strg+Z         die letzte Eingabe rückgängig machen\n"
    "  Strg+Y         sie wiederherstellen (auch Strg+Umschalt+Z)\n"
    "  In den Koordinatenfeldern geht beides über das Kontextmenü.\n"};
// %s: the version.
inline constexpr Literal kVersion{"Pinwerk %s\n"};
// A wrong call: the program's name and what is wrong, then the usage, then kMoreHelp.
inline constexpr Literal kWrongCall{"%s: %s\n"};
inline constexpr Literal kMoreHelp{"„%s --help“ zeigt mehr.\n"};
// %s: the option as written, its dashes included.
inline constexpr Literal kUnknownOption{"unbekannte Option „%s“"};
inline constexpr Literal kInvalidCall{"ungültiger Aufruf"};
inline constexpr Literal kTooManyArguments{"zu viele Argumente"};
inline constexpr Literal kOutputWithoutFile{"--output ZIEL braucht eine DATEI, die umgewandelt wird"};
inline constexpr Literal kEmptyOutput{"das ZIEL von --output ist leer"};
inline constexpr Literal kNoDisplay{
    "%s: Das Fenster kann nicht geöffnet werden: es gibt keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist "
    "gesetzt).\n"
    "Ohne Anzeige wandelt „%s --output ZIEL DATEI“ eine Datei um; „%s --help“ zeigt mehr.\n"};
// %s: the target's path.
inline constexpr Literal kTargetNotReplaced{"Datei %s ist keine Kategorie-Datei und wird nicht ersetzt.\n"};

inline constexpr Literal kCannotOpen{"Datei %s kann nicht geöffnet werden"};
inline constexpr Literal kCannotCreate{"Datei %s kann nicht erstellt werden"};
inline constexpr Literal kNameOutsideWindows1252{
    "Der Name der Datei %s enthält Zeichen außerhalb von Windows-1252 und kann daher kein Kategoriename sein"};
inline constexpr Literal kReadError{"Stream-Lesefehler"};
inline constexpr Literal kWriteError{"Stream-Schreibfehler"};
inline constexpr Literal kTextTooLarge{"Text überschreitet Memo-Kapazität"};
// Shown with the progress of long work, and its button.
inline constexpr Literal kOpeningFile{"Datei %s wird geöffnet …"};
inline constexpr Literal kSavingFile{"Datei %s wird gespeichert …"};
inline constexpr Literal kCancelWork{"Abbrechen"};
inline constexpr Literal kNotANumber{"'%s' ist kein gültiger Gleitkommawert"};
inline constexpr Literal kNotAWholeNumber{"'%s' ist kein gültiger Integerwert"};
inline constexpr Literal kInvalidBitmap{"Bitmap ist ungültig"};
inline constexpr Literal kInvalidIcon{"Ungültiges Symbol"};
inline constexpr Literal kJpegError{"JPEG-Fehler #%s"};
inline constexpr Literal kUnknownPictureExtension{"Unbekannte Bilddateierweiterung (.%s)"};
inline constexpr Literal kTooLargeToImport{"Datei %s ist zu groß zum Importieren"};
inline constexpr Literal kOwnEntities{"Datei %s wird nicht gelesen: sie vereinbart eigene Entities"};
inline constexpr Literal kNestedTooDeeply{"Datei %s wird nicht gelesen: sie ist zu tief verschachtelt"};
// %s: the file, then the line and column where the reader stopped.
inline constexpr Literal kNotXml{"Datei %s ist keine gültige XML-Datei (Zeile %s, Spalte %s)"};
// The open dialog's filters, one for each kind of file it reads and one for all of them.
inline constexpr Literal kCategoryFileFilterName{"Destinator-Favorit"};
inline constexpr Literal kGpxFilterName{"GPX-Datei"};
inline constexpr Literal kKmlFilterName{"KML-Datei"};
inline constexpr Literal kTableFilterName{"Tabelle mit Kopfzeile"};
inline constexpr Literal kAllSupportedFilterName{"Alle unterstützten Dateien"};
// A file chosen under the open dialog's filter of another program's kind that is none of their files.
inline constexpr Literal kNotGpx{"Datei %s ist keine GPX-Datei"};
inline constexpr Literal kNotKml{"Datei %s ist keine KML-Datei"};
inline constexpr Literal kNoPositionColumns{
    "Datei %s wird nicht als Tabelle gelesen: ihre erste Zeile ist keine Kopfzeile mit Spalten für Breite und "
    "Länge, etwa „Breite“ und „Länge“ oder „Lat“ und „Lon“"};
inline constexpr Literal kReadAsTable{
    "Die Datei wurde als Tabelle gelesen: ihre erste Zeile nennt die Spalten. Sie ist keine Kategorie-Datei."};
// After a file whose content would be read as a table was read under the category file's own filter;
// %s is the table's filter.
inline constexpr Literal kCategoryLooksLikeTable{
    "Die Datei wurde als Kategorie-Datei gelesen, sieht aber aus wie eine Tabelle: ihre erste Zeile nennt die "
    "Spalten.\n\nAls Tabelle liest „Öffnen“ sie mit dem Filter „%s“."};
// Asked before saving over a file that is not a category file; "Nein" goes back to the save dialog.
inline constexpr Literal kReplaceOtherFile{
    "Datei %s ist keine Kategorie-Datei.\n\nSoll sie ersetzt werden? Was sie jetzt enthält, geht dabei verloren."};
// %s: the file, the count of bytes and the line of the first one.
inline constexpr Literal kNotUtf8{
    "Datei %s ist keine gültige UTF-8-Datei (ungültige Bytes: %s, das erste in Zeile %s)"};
// %s: the file and the line where the quote opens.
inline constexpr Literal kUnclosedQuote{
    "Datei %s wird nicht gelesen: ein Anführungszeichen wird nie geschlossen (Zeile %s)"};
inline constexpr Literal kReadAsWindows1252{
    "Die Datei ist kein gültiges UTF-8 (ungültige Bytes: %s) und wurde als Windows-1252 gelesen."};
inline constexpr Literal kCannotRecover{"Die ungespeicherten Änderungen können nicht wiederhergestellt werden"};
// The offer of a damaged journal: the question's middle paragraph, %s the number of changes lost.
inline constexpr Literal kJournalDamagedOne{
    "Das Journal dieser Änderungen ist beschädigt: 1 Änderung ab der beschädigten Stelle kann nicht "
    "wiederhergestellt werden."};
inline constexpr Literal kJournalDamagedMany{
    "Das Journal dieser Änderungen ist beschädigt: %s Änderungen ab der beschädigten Stelle können nicht "
    "wiederhergestellt werden."};
inline constexpr Literal kRestoreUpToDamage{
    "Sollen die Änderungen bis zur beschädigten Stelle wiederhergestellt werden? Mit „Nein“ werden sie "
    "verworfen."};
// The offer's last paragraph when the journal is whole.
inline constexpr Literal kRestoreChanges{
    "Sollen diese Änderungen wiederhergestellt werden? Mit „Nein“ werden sie verworfen."};
// Journals that cannot be read, %s one line each: "journal-XXXXXX: reason".
inline constexpr Literal kUnreadableJournal{
    "Ungespeicherte Änderungen aus einem früheren Lauf können nicht wiederhergestellt werden, weil ihr "
    "Journal nicht gelesen werden kann:\n\n%s\n\nSoll dieses Journal gelöscht werden? Mit „Nein“ bleibt es "
    "für später erhalten."};
inline constexpr Literal kUnreadableJournals{
    "Ungespeicherte Änderungen aus früheren Läufen können nicht wiederhergestellt werden, weil ihre "
    "Journale nicht gelesen werden können:\n\n%s\n\nSollen diese Journale gelöscht werden? Mit „Nein“ "
    "bleiben sie für später erhalten."};
inline constexpr Literal kJournalReasonDamaged{"beschädigt"};
inline constexpr Literal kJournalReasonBase{"die Kopie der geöffneten Datei ist beschädigt"};
// %s: the journal's file concerned, "log", "lock" or "base-N".
inline constexpr Literal kJournalReasonMissing{"die Datei „%s“ fehlt"};
inline constexpr Literal kJournalReasonNotAFile{"die Datei „%s“ ist keine gewöhnliche Datei des Benutzers"};
inline constexpr Literal kJournalReasonEmpty{"leer"};
inline constexpr Literal kJournalReasonTooLarge{"zu groß"};
inline constexpr Literal kJournalReasonVersion{"unbekannte Version"};
// %s: the opened file the changes were made on, which the journal had not copied yet.
inline constexpr Literal kJournalReasonOpenedFileChanged{
    "die geöffnete Datei „%s“, auf der die Änderungen beruhen, wurde inzwischen verändert, ersetzt oder entfernt"};
inline constexpr Literal kRecoveryOutOfMemory{
    "Die ungespeicherten Änderungen können nicht wiederhergestellt werden: der Arbeitsspeicher reicht nicht "
    "aus. Das Journal bleibt erhalten."};
inline constexpr Literal kRecoverySystemFailure{
    "Die ungespeicherten Änderungen können nicht wiederhergestellt werden: das System verweigert das Lesen des "
    "Journals. Das Journal bleibt erhalten."};
// %s: the folder where the journals are kept.
inline constexpr Literal kJournalLost{
    "Ungespeicherte Änderungen können nicht im Journal unter %s gesichert werden und überstehen daher "
    "keinen Absturz des Programms."};
// Added to it when the journals' folder is not one to trust.
inline constexpr Literal kStateFolderOfOtherUser{"Der Ordner gehört einem anderen Benutzer."};
inline constexpr Literal kStateFolderWritableByOthers{"Der Ordner ist für andere Benutzer beschreibbar."};

}  // namespace messages
