// SPDX-License-Identifier: GPL-3.0-or-later
// The program's messages to the user, each written once; the placeholder %s is filled by fillMessage.
#pragma once

#include "text/literal.h"

namespace messages {

using windows1252::Literal;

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
// Followed by the line and column where the reader stopped.
inline constexpr Literal kNotXml{"Datei %s ist keine gültige XML-Datei"};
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
// Followed by the count of bytes and the line of the first one.
inline constexpr Literal kNotUtf8{"Datei %s ist keine gültige UTF-8-Datei"};
// Followed by the line where the quote opens.
inline constexpr Literal kUnclosedQuote{"Datei %s wird nicht gelesen: ein Anführungszeichen wird nie geschlossen"};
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
