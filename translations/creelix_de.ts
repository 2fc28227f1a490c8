<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <location filename="../app/kit/AccessibleNames.cpp" line="92"/>
        <source>%1, %2</source>
        <comment>a control&apos;s name: its caption, then where it stands</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="41"/>
        <source>the catch log cannot be read</source>
        <translation>das Fangbuch kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="45"/>
        <source>its catches are not kept as the log keeps them</source>
        <translation>ihre Fänge sind anders gespeichert als die des Fangbuchs</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="34"/>
        <location filename="../app/backup/BackupActions.cpp" line="93"/>
        <source>The Backup was NOT Made! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Die Sicherung wurde NICHT angelegt! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="38"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
The backup takes %3. </source>
        <translation>Sicherung angelegt! <byte value="xd"/>
<byte value="xd"/>
%1 Fänge wurden kopiert nach<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
Die Sicherung belegt %3. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="68"/>
        <source>Second Backup Folder</source>
        <translation>Zweiter Sicherungsordner</translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="72"/>
        <source>Backups are also written to<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Stop writing them there? </source>
        <translation>Sicherungen werden auch angelegt in<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Dort keine Sicherungen mehr anlegen? </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="81"/>
        <source>That is the backups folder beside the catch log. Choose a folder on another disk. </source>
        <translation>Das ist der Sicherungsordner neben dem Fangbuch. Wählen Sie einen Ordner auf einem anderen Laufwerk. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="98"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The day&apos;s backup will be written there too whenever the folder is there. </source>
        <translation>Sicherung angelegt! <byte value="xd"/>
<byte value="xd"/>
%1 Fänge wurden kopiert nach<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Die Sicherung des Tages wird künftig auch dort angelegt, wann immer der Ordner da ist. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="120"/>
        <source>The second backup folder<byte value="xd"/>
%1<byte value="xd"/>
has had no backup for %2 days.<byte value="xd"/>
<byte value="xd"/>
Plug in its disk, or choose another folder with File &gt; Second Backup Folder... </source>
        <translation>Der zweite Sicherungsordner<byte value="xd"/>
%1<byte value="xd"/>
hat seit %2 Tagen keine Sicherung erhalten.<byte value="xd"/>
<byte value="xd"/>
Schließen Sie sein Laufwerk an, oder wählen Sie mit Datei &gt; Zweiter Sicherungsordner... einen anderen Ordner. </translation>
    </message>
</context>
<context>
    <name>BestsTable</name>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="17"/>
        <source>%1 (1 catch)</source>
        <translation>%1 (1 Fang)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="18"/>
        <source>%1 (%2 catches)</source>
        <translation>%1 (%2 Fänge)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="42"/>
        <source>Best</source>
        <comment>a column: what the catch is best at</comment>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="44"/>
        <source>Fish</source>
        <translation>Fische</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="45"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Bait</source>
        <translation>Köder</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="53"/>
        <source>Most fish in one day</source>
        <translation>Meiste Fische an einem Tag</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="60"/>
        <source>Best month</source>
        <translation>Bester Monat</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="65"/>
        <source>Biggest multi-fish catch</source>
        <translation>Meiste Fische in einem Fang</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="68"/>
        <source>Heaviest fish</source>
        <translation>Schwerster Fisch</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="72"/>
        <source>Biggest bag</source>
        <translation>Schwerster Mehrfachfang</translation>
    </message>
</context>
<context>
    <name>CatchCsv</name>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="91"/>
        <source>the file could not be written in full; the disk may be full</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger voll</translation>
    </message>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="126"/>
        <source>The catches could not be read from the database.</source>
        <translation>Die Fänge konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CatchDetailsBox</name>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="44"/>
        <source>Length and Place: %1</source>
        <translation>Länge und Ort: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="51"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="55"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="57"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="58"/>
        <source>Released</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="59"/>
        <source>Released:</source>
        <translation>Zurückgesetzt:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="61"/>
        <source>Fish released</source>
        <translation>Zurückgesetzte Fische</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="64"/>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="66"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="68"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Breiten- und Längengrad, z. B. 41.5012, -81.6944, oder ein Kartenlink</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="70"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="71"/>
        <source>Show on Map</source>
        <translation>Auf Karte zeigen</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Length (%1):</source>
        <translation>Länge (%1):</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Longest (%1):</source>
        <translation>Längster (%1):</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="136"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="170"/>
        <source>Spot: %1</source>
        <translation>Angelplatz: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="192"/>
        <source>Fish released must be a whole number.</source>
        <translation>Die Zahl der zurückgesetzten Fische muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="227"/>
        <source>More fish released than caught.</source>
        <translation>Mehr Fische zurückgesetzt als gefangen.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="235"/>
        <source>This position is %1 km from the spot of %2. Save it for this catch?</source>
        <translation>Diese Position ist %1 km vom Angelplatz von %2 entfernt. Für diesen Fang speichern?</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="276"/>
        <source>Type a position, or give this location one, to show it on a map.</source>
        <translation>Geben Sie eine Position ein oder legen Sie eine für diesen Fangort fest, um sie auf einer Karte zu zeigen.</translation>
    </message>
</context>
<context>
    <name>CatchExport</name>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="25"/>
        <source>The catches could not be read from the database.</source>
        <translation>Die Fänge konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="44"/>
        <source>Include where each fish was caught in the file?

Anyone who reads the file will see your spots.</source>
        <translation>Soll die Datei enthalten, wo jeder Fisch gefangen wurde?

Jeder, der die Datei liest, sieht dann Ihre Angelplätze.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="71"/>
        <source>The catches were NOT exported! 

%1
%2</source>
        <translation>Die Fänge wurden NICHT exportiert! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="79"/>
        <source>1 catch was exported to

%1</source>
        <translation>1 Fang wurde exportiert nach

%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/exchange/CatchExport.cpp" line="80"/>
        <source>%n catches were exported to

%1</source>
        <translation>
            <numerusform>%n Fang wurde exportiert nach

%1</numerusform>
            <numerusform>%n Fänge wurden exportiert nach

%1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="89"/>
        <source>No Catch records were found! </source>
        <translation>Es wurden keine Fänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="92"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="93"/>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="95"/>
        <source>Export Catches</source>
        <translation>Fänge exportieren</translation>
    </message>
</context>
<context>
    <name>CatchFields</name>
    <message>
        <location filename="../record/CatchFields.cpp" line="16"/>
        <source>Record number</source>
        <translation>Eintragsnummer</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="17"/>
        <source>Catch ID</source>
        <translation>Fang-ID</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="17"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="19"/>
        <location filename="../record/CatchFields.cpp" line="20"/>
        <source>Water Type</source>
        <translation>Gewässerart</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="21"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="23"/>
        <location filename="../record/CatchFields.cpp" line="24"/>
        <source>Catch Type</source>
        <translation>Fangart</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Fish Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="27"/>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="29"/>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="31"/>
        <source>Catch Date</source>
        <translation>Fangdatum</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="32"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="33"/>
        <source>Time Of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="34"/>
        <source>Time of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod Used</source>
        <translation>Rute</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod</source>
        <translation>Rute</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel Used</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait Used</source>
        <translation>Köder</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait</source>
        <translation>Köder</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Charter Boat</source>
        <translation>Charterboot</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="43"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind Direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="47"/>
        <location filename="../record/CatchFields.cpp" line="48"/>
        <source>OS Temp</source>
        <translation>Lufttemp.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="49"/>
        <location filename="../record/CatchFields.cpp" line="50"/>
        <source>Water Temp</source>
        <translation>Wassertemp.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Water Depth</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty Caught</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="55"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CatchImport</name>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="100"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="112"/>
        <location filename="../exchange/CatchImport.cpp" line="534"/>
        <location filename="../exchange/CatchImport.cpp" line="606"/>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 names a catch field, %2 is a value of the file, %3 says why it cannot be read</extracomment>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="129"/>
        <source>%1 &quot;%2&quot; is not in the list: stored as %3, kept in the notes</source>
        <translation>%1 „%2“ steht nicht in der Liste: als %3 gespeichert, in den Notizen aufbewahrt</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="131"/>
        <source>%1 &quot;%2&quot; is not in the list: kept in the notes</source>
        <translation>%1 „%2“ steht nicht in der Liste: in den Notizen aufbewahrt</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="139"/>
        <source>%1 &quot;%2&quot; differs from the whole file&apos;s %3: kept in the notes</source>
        <translation>%1 „%2“ weicht von der Angabe %3 für die ganze Datei ab: in den Notizen aufbewahrt</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="184"/>
        <source>%1 holds a NUL character, which is left out</source>
        <translation>%1 enthält ein NUL-Zeichen, das weggelassen wird</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="188"/>
        <source>%1 holds bytes that cannot be read as text, stored as &quot;%2&quot;</source>
        <translation>%1 enthält Bytes, die sich nicht als Text lesen lassen, gespeichert als „%2“</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="196"/>
        <source>%1 longer than %2 characters: kept whole in the notes</source>
        <translation>%1 länger als %2 Zeichen: vollständig in den Notizen aufbewahrt</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="306"/>
        <source>fewer than one fish</source>
        <translation>weniger als ein Fisch</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="317"/>
        <source>later than today</source>
        <translation>nach dem heutigen Datum</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="353"/>
        <source>species &quot;%1&quot; read as %2</source>
        <translation>Fischart „%1“ gelesen als %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="359"/>
        <source>Species</source>
        <extracomment>The catch field that names the kind of fish</extracomment>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="417"/>
        <source>more kept than caught</source>
        <translation>mehr behalten als gefangen</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="418"/>
        <location filename="../exchange/CatchImport.cpp" line="556"/>
        <source>more released than caught</source>
        <translation>mehr zurückgesetzt als gefangen</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="424"/>
        <source>%1 &quot;%2&quot; is every fish, but no number of fish is given: kept in the notes</source>
        <translation>%1 „%2“ heißt alle Fische, aber es ist keine Anzahl angegeben: in den Notizen aufbewahrt</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="433"/>
        <source>the released and kept columns disagree</source>
        <translation>die Spalten für zurückgesetzte und behaltene Fische widersprechen sich</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="443"/>
        <location filename="../exchange/CatchImport.cpp" line="576"/>
        <source>a longitude without a latitude</source>
        <translation>ein Längengrad ohne Breitengrad</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="444"/>
        <location filename="../exchange/CatchImport.cpp" line="577"/>
        <source>a latitude without a longitude</source>
        <translation>ein Breitengrad ohne Längengrad</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="452"/>
        <source>the position and the latitude and longitude are different places</source>
        <translation>die Position und Breiten- und Längengrad sind verschiedene Orte</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="503"/>
        <source>no catch date</source>
        <translation>kein Fangdatum</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="505"/>
        <source>no species</source>
        <translation>keine Fischart</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="537"/>
        <location filename="../exchange/CatchImport.cpp" line="608"/>
        <source>not a stored number</source>
        <translation>keine gültige gespeicherte Zahl</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="548"/>
        <location filename="../exchange/CatchImport.cpp" line="568"/>
        <source>outside %1 to %2</source>
        <translation>außerhalb von %1 bis %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="611"/>
        <source>no catch ID</source>
        <translation>keine Fang-ID</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="658"/>
        <source>it holds no rows</source>
        <translation>sie enthält keine Zeilen</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="741"/>
        <source>empty row</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="746"/>
        <source>%1 cells where the header names %2</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 Namen hat</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="754"/>
        <source>already in the log</source>
        <translation>schon im Fangbuch</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="761"/>
        <source>the catch ID or record number is in the file twice</source>
        <translation>die Fang-ID oder die Datensatznummer steht zweimal in der Datei</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="860"/>
        <source>Import of %1</source>
        <translation>Import von %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="861"/>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="862"/>
        <source>To add: %1 (nothing stored)</source>
        <translation>Hinzuzufügen: %1 (nichts gespeichert)</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="863"/>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="864"/>
        <source>Rejected: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="866"/>
        <source>Values kept in the notes: %1</source>
        <translation>In den Notizen aufbewahrte Werte: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="870"/>
        <source>Row %1 added: %2</source>
        <translation>Zeile %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="871"/>
        <source>Row %1 skipped: %2</source>
        <translation>Zeile %1 übersprungen: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="872"/>
        <source>Row %1 rejected: %2</source>
        <translation>Zeile %1 abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>CatchListModel</name>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="99"/>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="101"/>
        <source>OS Temp (°C)</source>
        <translation>Lufttemp. (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="103"/>
        <source>Water Temp (°C)</source>
        <translation>Wassertemp. (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="105"/>
        <source>Depth (m)</source>
        <translation>Tiefe (m)</translation>
    </message>
</context>
<context>
    <name>CatchPanel</name>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="240"/>
        <source> Wind Direction</source>
        <translation> Windrichtung</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="151"/>
        <source> Water Type</source>
        <translation> Gewässerart</translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation type="vanished">Süßwasser</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="vanished">Salzwasser</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="170"/>
        <source> Lake or waterway where this catch was recorded </source>
        <translation> See oder Gewässer, an dem dieser Fang gemacht wurde </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Location</source>
        <translation> Fangort</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Lake - River - Creek - Bayou - Pond - Ocean</source>
        <translation> See - Fluss - Bach - Altarm - Teich - Meer</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="177"/>
        <source> Select date from the drop-down calendar </source>
        <translation> Wählen Sie das Datum im aufklappbaren Kalender </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="178"/>
        <source> Catch Date</source>
        <translation> Fangdatum</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="191"/>
        <source> Catch Type</source>
        <translation> Fangart</translation>
    </message>
    <message>
        <source>Single Fish</source>
        <translation type="vanished">Einzelfisch</translation>
    </message>
    <message>
        <source>Multiple Fish</source>
        <translation type="vanished">Mehrere Fische</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="202"/>
        <source> Weight</source>
        <translation> Gewicht</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="203"/>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="204"/>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="214"/>
        <source> Scroll list to select species </source>
        <translation> Wählen Sie die Fischart aus der Liste </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="215"/>
        <source> Fish Species</source>
        <translation> Fischart</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="219"/>
        <source> Morning - Noon - Afternoot - Evening or time (AM/PM) </source>
        <translation> Morning - Noon - Afternoon - Evening oder Uhrzeit (AM/PM) </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="220"/>
        <source> Time Of Day</source>
        <translation> Tageszeit</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="223"/>
        <source> Rod Used</source>
        <translation> Rute</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="226"/>
        <source> Reel Used</source>
        <translation> Rolle</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="229"/>
        <source> Bait Used</source>
        <translation> Köder</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="232"/>
        <source> Name of charter boat </source>
        <translation> Name des Charterboots </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="233"/>
        <source> Charter Boat</source>
        <translation> Charterboot</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="237"/>
        <source> Weather</source>
        <translation> Wetter</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="244"/>
        <source> Outside temperature</source>
        <translation> Außentemperatur</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="245"/>
        <source> OS Temp</source>
        <translation> Lufttemp.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="252"/>
        <source> Water temperature at which the catch was made </source>
        <translation> Wassertemperatur, bei der der Fang gemacht wurde </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="253"/>
        <source> Depth (in feet) at which the catch was made </source>
        <translation> Tiefe (in Fuß), in der der Fang gemacht wurde </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="254"/>
        <source> Water Temp</source>
        <translation> Wassertemp.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="255"/>
        <source> Water Depth</source>
        <translation> Wassertiefe</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="277"/>
        <source> Number of fish caught </source>
        <translation> Anzahl der gefangenen Fische </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="278"/>
        <source> Qty Caught</source>
        <translation> Anzahl</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="283"/>
        <source> 250 characters max! </source>
        <translation> Höchstens 250 Zeichen! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="284"/>
        <source> Notes</source>
        <translation> Notizen</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>OS Temp</source>
        <translation>Lufttemp.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Temp</source>
        <translation>Wassertemp.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Depth</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="60"/>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="198"/>
        <source>%1 cannot be stored: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>CatchRules</name>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="66"/>
        <source>Select Freshwater or Saltwater! </source>
        <translation>Wählen Sie Süßwasser oder Salzwasser! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="70"/>
        <source>Enter the location (lake, waterway, etc.) of this catch! </source>
        <translation>Geben Sie den Fangort (See, Fluss usw.) dieses Fangs ein! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="71"/>
        <source>Enter location (lake, waterway, etc.) of this catch! </source>
        <translation>Fangort (See, Fluss usw.) dieses Fangs eingeben! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="76"/>
        <source>Select Single Fish or Multiple Fish Catch! </source>
        <translation>Wählen Sie Einzelfisch oder Mehrere Fische! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="78"/>
        <source>Catch Date is later than current date! </source>
        <translation>Das Fangdatum liegt nach dem heutigen Datum! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="81"/>
        <source>Select a Fish Species! </source>
        <translation>Wählen Sie eine Fischart! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="84"/>
        <source>Enter Weight of this fish! </source>
        <translation>Geben Sie das Gewicht dieses Fisches ein! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="87"/>
        <source>Enter Time of Day this fish was caught! </source>
        <translation>Geben Sie die Tageszeit ein, zu der dieser Fisch gefangen wurde! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="90"/>
        <source>Select Weather condition! </source>
        <translation>Wählen Sie das Wetter! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="93"/>
        <source>Enter number of fish caught! </source>
        <translation>Geben Sie die Anzahl der gefangenen Fische ein! </translation>
    </message>
</context>
<context>
    <name>CatchSearch</name>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="139"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released, longest %7</source>
        <translation>%1 von %2 Fängen, %3 Fisch(e), Gesamtgewicht %4, schwerster %5, %6 zurückgesetzt, längster %7</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="148"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released</source>
        <translation>%1 von %2 Fängen, %3 Fisch(e), Gesamtgewicht %4, schwerster %5, %6 zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="156"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, longest %6</source>
        <translation>%1 von %2 Fängen, %3 Fisch(e), Gesamtgewicht %4, schwerster %5, längster %6</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="162"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5</source>
        <translation>%1 von %2 Fängen, %3 Fisch(e), Gesamtgewicht %4, schwerster %5</translation>
    </message>
</context>
<context>
    <name>CatchVocabularies</name>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="24"/>
        <source>Amberjack</source>
        <translation>Bernsteinmakrele</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="25"/>
        <source>Barracuda</source>
        <translation>Barrakuda</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="26"/>
        <source>Bass - Largemouth</source>
        <translation>Forellenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="27"/>
        <source>Bass - Redeye</source>
        <translation>Rotaugen-Schwarzbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="28"/>
        <source>Bass - Shoal</source>
        <translation>Shoal-Schwarzbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="29"/>
        <source>Bass - Smallmouth</source>
        <translation>Schwarzbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="30"/>
        <source>Bass - Suwannee</source>
        <translation>Suwannee-Schwarzbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="31"/>
        <source>Bluegill</source>
        <translation>Blauer Sonnenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="32"/>
        <source>Bonito</source>
        <translation>Bonito</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="33"/>
        <source>Bowfin</source>
        <translation>Kahlhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="34"/>
        <source>Bream</source>
        <translation>Brassen</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="35"/>
        <source>Buffalo</source>
        <translation>Büffelfisch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="36"/>
        <source>Carp - Common</source>
        <translation>Karpfen</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="37"/>
        <source>Catfish - Blue</source>
        <translation>Blauer Katzenwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="38"/>
        <source>Catfish - Brown Bullhead</source>
        <translation>Brauner Zwergwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="39"/>
        <source>Catfish - Channel</source>
        <translation>Getüpfelter Gabelwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="40"/>
        <source>Catfish - Flathead</source>
        <translation>Flachkopfwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="41"/>
        <source>Catfish - Spoonbill</source>
        <translation>Löffelstör (Spoonbill)</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="42"/>
        <source>Catfish - White</source>
        <translation>Weißer Katzenwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="43"/>
        <source>Catfish - Yellow Bullhead</source>
        <translation>Gelber Zwergwels</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="44"/>
        <source>Cobia</source>
        <translation>Offiziersbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="45"/>
        <source>Cod</source>
        <translation>Dorsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="46"/>
        <source>Croaker</source>
        <translation>Umberfisch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="47"/>
        <source>Drum - Freshwater</source>
        <translation>Süßwassertrommler</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="48"/>
        <source>Flounder</source>
        <translation>Flunder</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="49"/>
        <source>Gar - Alligator</source>
        <translation>Alligatorhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="50"/>
        <source>Gar - Florida</source>
        <translation>Florida-Knochenhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="51"/>
        <source>Gar - Longnose</source>
        <translation>Langnasen-Knochenhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="52"/>
        <source>Gar - Spotted</source>
        <translation>Gefleckter Knochenhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="53"/>
        <source>Grayling - Arctic</source>
        <translation>Arktische Äsche</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="54"/>
        <source>Grouper</source>
        <translation>Zackenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="55"/>
        <source>Grouper - Yellowfin</source>
        <translation>Gelbflossen-Zackenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="56"/>
        <source>Halibut</source>
        <translation>Heilbutt</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="57"/>
        <source>Mackerel</source>
        <translation>Makrele</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="58"/>
        <source>Mackerel - Spanish</source>
        <translation>Gefleckte Königsmakrele</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="59"/>
        <source>Marlin - Blue</source>
        <translation>Blauer Marlin</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="60"/>
        <source>Marlin - Striped</source>
        <translation>Gestreifter Marlin</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="61"/>
        <source>Muskie</source>
        <translation>Muskellunge</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="62"/>
        <source>Ocean Perch</source>
        <translation>Rotbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="63"/>
        <source>Paddlefish</source>
        <translation>Löffelstör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="64"/>
        <source>Panfish - Bluegill</source>
        <translation>Sonnenbarsch - Bluegill</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="65"/>
        <source>Panfish - Crappie</source>
        <translation>Sonnenbarsch - Crappie</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="66"/>
        <source>Panfish - Goggle Eye</source>
        <translation>Sonnenbarsch - Goggle Eye</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="67"/>
        <source>Panfish - Redbreast</source>
        <translation>Sonnenbarsch - Rotbrust</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="68"/>
        <source>Panfish - Redear</source>
        <translation>Sonnenbarsch - Rotohr</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="69"/>
        <source>Panfish - Rock Bass</source>
        <translation>Sonnenbarsch - Steinbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="70"/>
        <source>Perch</source>
        <translation>Barsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="71"/>
        <source>Pickerel - Chain</source>
        <translation>Kettenhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="72"/>
        <source>Pickerel - Redfin</source>
        <translation>Rotflossenhecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="73"/>
        <source>Pike - Northern</source>
        <translation>Hecht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="74"/>
        <source>Pompano</source>
        <translation>Pompano</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="75"/>
        <source>Sailfish</source>
        <translation>Segelfisch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="76"/>
        <source>Salmon - Atlantic</source>
        <translation>Atlantischer Lachs</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="77"/>
        <source>Salmon - Chinook</source>
        <translation>Königslachs</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="78"/>
        <source>Salmon - Chum</source>
        <translation>Ketalachs</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="79"/>
        <source>Salmon - Coho</source>
        <translation>Silberlachs</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="80"/>
        <source>Salmon - Sockeye</source>
        <translation>Rotlachs</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="81"/>
        <source>Sauger</source>
        <translation>Kanadischer Zander</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="82"/>
        <source>Saugeye</source>
        <translation>Saugeye (Hybride)</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="83"/>
        <source>Seatrout - Spotted</source>
        <translation>Gefleckter Umberfisch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="84"/>
        <source>Sheepshead</source>
        <translation>Schafskopfbrasse</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="85"/>
        <source>Skipjack</source>
        <translation>Skipjack-Hering</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="86"/>
        <source>Snapper - Gray</source>
        <translation>Grauer Schnapper</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="87"/>
        <source>Snapper - Red</source>
        <translation>Roter Schnapper</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="88"/>
        <source>Striper - Striped Bass</source>
        <translation>Felsenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="89"/>
        <source>Striper - Sunshine Bass</source>
        <translation>Sunshine Bass (Hybride)</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="90"/>
        <source>Striper - White Bass</source>
        <translation>Weißbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="91"/>
        <source>Sturgeon - Atlantic</source>
        <translation>Atlantischer Stör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="92"/>
        <source>Sturgeon - Green</source>
        <translation>Grüner Stör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="93"/>
        <source>Sturgeon - Gulf</source>
        <translation>Golf-Stör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="94"/>
        <source>Sturgeon - Lake</source>
        <translation>Seestör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="95"/>
        <source>Sturgeon - Shortnose</source>
        <translation>Kurznasenstör</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="96"/>
        <source>Sunfish</source>
        <translation>Sonnenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="97"/>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="98"/>
        <source>Tarpon</source>
        <translation>Tarpun</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="99"/>
        <source>Trout - Apache</source>
        <translation>Apache-Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="100"/>
        <source>Trout - Arctic Char</source>
        <translation>Arktischer Saibling</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="101"/>
        <source>Trout - Aurora</source>
        <translation>Aurora-Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="102"/>
        <source>Trout - Brook</source>
        <translation>Bachsaibling</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="103"/>
        <source>Trout - Brown</source>
        <translation>Bachforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="104"/>
        <source>Trout - Bull</source>
        <translation>Bullforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="105"/>
        <source>Trout - Cut Throat</source>
        <translation>Purpurforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="106"/>
        <source>Trout - Dolly Varden</source>
        <translation>Dolly-Varden-Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="107"/>
        <source>Trout - Gila</source>
        <translation>Gila-Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="108"/>
        <source>Trout - Golden</source>
        <translation>Goldforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="109"/>
        <source>Trout - Lake</source>
        <translation>Amerikanischer Seesaibling</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="110"/>
        <source>Trout - Rainbow</source>
        <translation>Regenbogenforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="111"/>
        <source>Trout - Speckled</source>
        <translation>Gesprenkelte Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="112"/>
        <source>Trout - Steelhead</source>
        <translation>Steelhead-Forelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="113"/>
        <source>Trout - Tiger</source>
        <translation>Tigerforelle</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="114"/>
        <source>Tuna - Bigeye</source>
        <translation>Großaugen-Thun</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="115"/>
        <source>Tuna - Skipjack</source>
        <translation>Echter Bonito</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="116"/>
        <source>Tuna - Yellowfin</source>
        <translation>Gelbflossen-Thun</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="117"/>
        <source>Walleye</source>
        <translation>Glasaugenbarsch</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="118"/>
        <source>Yellowtail</source>
        <translation>Gelbschwanzmakrele</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="119"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="127"/>
        <source>Clear - Cold</source>
        <translation>Klar - kalt</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="128"/>
        <source>Clear - Cool</source>
        <translation>Klar - kühl</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="129"/>
        <source>Clear - Hot</source>
        <translation>Klar - heiß</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="130"/>
        <source>Clear - Warm</source>
        <translation>Klar - warm</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="131"/>
        <source>Clear - Mild</source>
        <translation>Klar - mild</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="132"/>
        <source>Clear - Humid</source>
        <translation>Klar - schwül</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="133"/>
        <source>Overcast</source>
        <translation>Bedeckt</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="134"/>
        <source>Rain - Heavy</source>
        <translation>Regen - stark</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="135"/>
        <source>Rain - Light</source>
        <translation>Regen - leicht</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="136"/>
        <source>Rain - Medium</source>
        <translation>Regen - mittel</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="137"/>
        <source>Stormy - Cold</source>
        <translation>Stürmisch - kalt</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="138"/>
        <source>Stormy - Hot</source>
        <translation>Stürmisch - heiß</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="139"/>
        <source>Other - See Notes</source>
        <translation>Sonstiges - siehe Notizen</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="147"/>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="148"/>
        <source>Northeast</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="149"/>
        <source>Northwest</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="150"/>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="151"/>
        <source>Southeast</source>
        <translation>Südost</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="152"/>
        <source>Southwest</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="153"/>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="154"/>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="159"/>
        <location filename="../app/stats/frmStats.cpp" line="243"/>
        <location filename="../app/stats/StatsCharts.cpp" line="245"/>
        <source>Freshwater</source>
        <translation>Süßwasser</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="160"/>
        <location filename="../app/stats/frmStats.cpp" line="244"/>
        <location filename="../app/stats/StatsCharts.cpp" line="246"/>
        <source>Saltwater</source>
        <translation>Salzwasser</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="193"/>
        <source>Single Fish</source>
        <translation>Einzelfisch</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="194"/>
        <source>Multiple Fish</source>
        <translation>Mehrere Fische</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/BackupCommand.cpp" line="16"/>
        <source>The backup was NOT made: %1</source>
        <translation>Die Sicherung wurde NICHT angelegt: %1</translation>
    </message>
    <message>
        <location filename="../cli/CleanCommand.cpp" line="18"/>
        <source>The sound copy was NOT made: %1</source>
        <translation>Die saubere Kopie wurde NICHT angelegt: %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="51"/>
        <location filename="../cli/CommandLine.cpp" line="55"/>
        <location filename="../cli/PhotosCommand.cpp" line="161"/>
        <source>Usage: creelix-cli %1</source>
        <translation>Aufruf: creelix-cli %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="76"/>
        <source>The program&apos;s folder cannot be found, so neither can its database.</source>
        <translation>Der Programmordner lässt sich nicht finden, und damit auch nicht seine Datenbank.</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="92"/>
        <source>%1 could not be brought up to this version of Creelix: %2</source>
        <translation>%1 konnte nicht auf diese Version von Creelix gebracht werden: %2</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="97"/>
        <source>%1 was brought up to this version of Creelix; as it was, it is kept in %2</source>
        <translation>%1 wurde auf diese Version von Creelix gebracht; der vorherige Stand wird in %2 aufbewahrt</translation>
    </message>
    <message>
        <location filename="../cli/ExportCommand.cpp" line="31"/>
        <source>The catches were NOT exported: %1: %2</source>
        <translation>Die Fänge wurden NICHT exportiert: %1: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="26"/>
        <source>--map %1: the field must be one of %2</source>
        <translation>--map %1: das Feld muss eines von diesen sein: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="35"/>
        <source>--map %1: the file has no column %2</source>
        <translation>--map %1: die Datei hat keine Spalte %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="51"/>
        <source>--%1 must be %2.</source>
        <translation>--%1 muss %2 sein.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="80"/>
        <source>--day-first and --month-first cannot both be given.</source>
        <translation>--day-first und --month-first können nicht beide angegeben werden.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="94"/>
        <location filename="../cli/PhotosCommand.cpp" line="45"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="108"/>
        <source>Some dates, such as %1, read either day first or month first: say which with --day-first or --month-first.</source>
        <translation>Manche Daten, etwa %1, lassen sich mit dem Tag oder mit dem Monat zuerst lesen: Geben Sie mit --day-first oder --month-first an, was gilt.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="119"/>
        <source>The catches in %1 could not be read.</source>
        <translation>Die Fänge in %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="128"/>
        <source>Nothing was imported: %1</source>
        <translation>Es wurde nichts importiert: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="83"/>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="64"/>
        <source>Some photos were not stored: %1</source>
        <translation>Einige Fotos wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="107"/>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="116"/>
        <source>The photos in %1 could not be read.</source>
        <translation>Die Fotos in %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="134"/>
        <source>its picture could not be read with its position</source>
        <translation>das Bild konnte nicht mit seiner Position gelesen werden</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="135"/>
        <source>its picture could not be read</source>
        <translation>das Bild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="142"/>
        <source>%1 was NOT exported: %2</source>
        <translation>%1 wurde NICHT exportiert: %2</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="145"/>
        <source>%1 is there already; it was not overwritten.</source>
        <translation>%1 ist schon vorhanden; die Datei wurde nicht überschrieben.</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="18"/>
        <source>The backup was NOT restored: %1: %2</source>
        <translation>Die Sicherung wurde NICHT wiederhergestellt: %1: %2</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="23"/>
        <source>The backup was NOT restored: %1</source>
        <translation>Die Sicherung wurde NICHT wiederhergestellt: %1</translation>
    </message>
</context>
<context>
    <name>CsvReading</name>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="141"/>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="153"/>
        <source>row %1 has a quote inside a cell that is not quoted, or text after a closing quote</source>
        <translation>Zeile %1 hat ein Anführungszeichen in einer Zelle ohne Anführungszeichen oder Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="162"/>
        <source>a quoted cell is never closed</source>
        <translation>eine Zelle in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="247"/>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="251"/>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (Little Endian)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="253"/>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (Big Endian)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="262"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="264"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="266"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
</context>
<context>
    <name>DetailColumns</name>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="19"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="21"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="23"/>
        <source>Position</source>
        <comment>a column: where the fish was caught</comment>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="62"/>
        <source>Yes</source>
        <extracomment>a catch of one fish whose fish went back</extracomment>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>DetailFilters</name>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="37"/>
        <source>Length at least</source>
        <translation>Länge mindestens</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="51"/>
        <source>Within, kilometres</source>
        <translation>Im Umkreis von, Kilometer</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="57"/>
        <source>Within, of the spot</source>
        <translation>Im Umkreis von, um den Angelplatz</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="63"/>
        <source>km of</source>
        <extracomment>between the kilometres and the spot: &quot;Within [5] km of [Mill Pond]&quot;</extracomment>
        <translation>km um</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="67"/>
        <source>Released only</source>
        <translation>Nur zurückgesetzte</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="101"/>
        <source>(any)</source>
        <translation>(beliebig)</translation>
    </message>
</context>
<context>
    <name>DetailTables</name>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <source>Longest fish</source>
        <translation>Längster Fisch</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="14"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="15"/>
        <location filename="../app/stats/DetailTables.cpp" line="50"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="16"/>
        <source>Bait</source>
        <translation>Köder</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="28"/>
        <source>Fish released</source>
        <translation>Zurückgesetzte Fische</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="30"/>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Fish</source>
        <translation>Fische</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="31"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="32"/>
        <source>Rate</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="38"/>
        <source>No date</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="40"/>
        <source>%1%</source>
        <comment>a rate in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="49"/>
        <source>Spots</source>
        <translation>Angelplätze</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Catches</source>
        <translation>Fänge</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="52"/>
        <source>Best bait</source>
        <translation>Bester Köder</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="53"/>
        <source>Best month</source>
        <translation>Bester Monat</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../common/FileAccess.cpp" line="40"/>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="42"/>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="44"/>
        <source>%1 is a device, not a file</source>
        <translation>%1 ist ein Gerät, keine Datei</translation>
    </message>
</context>
<context>
    <name>Fishbait</name>
    <message>
        <location filename="../fish/Fishbait.cpp" line="146"/>
        <source>The database cannot be found!  If the database has been <byte value="xd"/>
moved it must be relocated back to the original folder! </source>
        <translation>Die Datenbank wurde nicht gefunden!  Wurde die Datenbank <byte value="xd"/>
verschoben, muss sie in den ursprünglichen Ordner zurückgelegt werden! </translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="228"/>
        <source>ERROR # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the Dynamic Link Library<byte value="xd"/>
Function: %3</source>
        <translation>FEHLER # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In der Programmbibliothek<byte value="xd"/>
Funktion: %3</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="339"/>
        <source>Delete this Catch Record?<byte value="xd"/>
<byte value="xd"/>
Once deleted it can&apos;t be recovered!</source>
        <translation>Diesen Fang löschen?<byte value="xd"/>
<byte value="xd"/>
Ein gelöschter Fang lässt sich nicht wiederherstellen!</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="341"/>
        <source>** WARNING **</source>
        <translation>** WARNUNG **</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="372"/>
        <source>Catches were saved while the import was being prepared.</source>
        <translation>Während der Import vorbereitet wurde, wurden Fänge gespeichert.</translation>
    </message>
</context>
<context>
    <name>FolderPlacement</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="158"/>
        <source>it is not a folder that can be read</source>
        <translation>das ist kein lesbarer Ordner</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="186"/>
        <source>the catches and their photos cannot be read</source>
        <translation>die Fänge und ihre Fotos können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>FoundCatchesModel</name>
    <message>
        <location filename="../app/find/FoundCatchesModel.cpp" line="237"/>
        <source>Spot of %1</source>
        <translation>Angelplatz von %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="44"/>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="48"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="50"/>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vorwärts &gt;</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="52"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
</context>
<context>
    <name>ImportColumns</name>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="23"/>
        <source>(ignore)</source>
        <extracomment>What a column of the file is read as: not at all</extracomment>
        <translation>(ignorieren)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="25"/>
        <source>(add to notes)</source>
        <extracomment>What a column of the file is read as: a value kept in the catch&apos;s notes</extracomment>
        <translation>(in die Notizen)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="26"/>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="27"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="29"/>
        <source>Released</source>
        <extracomment>How many fish were let go</extracomment>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="31"/>
        <source>Kept</source>
        <extracomment>How many fish were kept</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="32"/>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="33"/>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="35"/>
        <source>Position</source>
        <extracomment>Where a fish was caught, latitude and longitude in one column</extracomment>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>ImportPlanModel</name>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="18"/>
        <source>Add</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="21"/>
        <source>Skip</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="24"/>
        <source>REJECTED</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>ABGELEHNT</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="34"/>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="38"/>
        <source>OSTemp (°C)</source>
        <translation>Lufttemp. (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="40"/>
        <source>WaterTemp (°C)</source>
        <translation>Wassertemp. (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="42"/>
        <source>Depth (m)</source>
        <translation>Tiefe (m)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="173"/>
        <source>Import</source>
        <extracomment>Heading of the column that says whether a row is added, skipped or rejected</extracomment>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="176"/>
        <source>Row</source>
        <extracomment>Heading of the column of the rows&apos; numbers in the file</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="178"/>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>MapLink</name>
    <message>
        <location filename="../app/kit/MapLink.cpp" line="13"/>
        <source>No web browser could be started. The map is at %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Karte ist unter %1</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="49"/>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="51"/>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="53"/>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="55"/>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Dreiviertelmond</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="57"/>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="59"/>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Dreiviertelmond</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="61"/>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="63"/>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="19"/>
        <source>the database cannot be made (%1)</source>
        <translation>die Datenbank kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="24"/>
        <source>the database cannot be written (%1)</source>
        <translation>in die Datenbank kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="37"/>
        <source>the database schema does not run (%1)</source>
        <translation>das Datenbankschema lässt sich nicht ausführen (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="41"/>
        <source>the schema is not the one this version of Creelix understands</source>
        <translation>das Schema ist nicht das, das diese Version von Creelix versteht</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="56"/>
        <source>the schema %1 cannot be read (%2)</source>
        <translation>das Schema %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="60"/>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="67"/>
        <source>a folder cannot be made in %1 (%2)</source>
        <translation>in %1 kann kein Ordner angelegt werden (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="70"/>
        <source>the folder %1/bait cannot be made</source>
        <translation>der Ordner %1/bait kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="75"/>
        <source>the new folder cannot be moved to its place</source>
        <translation>der neue Ordner kann nicht an seinen Platz verschoben werden</translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="14"/>
        <source>Page %v of %m</source>
        <extracomment>%v is the page being made, %m how many there are.</extracomment>
        <translation>Seite %v von %m</translation>
    </message>
</context>
<context>
    <name>PagedOutput</name>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="68"/>
        <source>The PDF could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="116"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="117"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PhotoReading</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="223"/>
        <source>the file changed while the folder was read</source>
        <translation>die Datei hat sich geändert, während der Ordner gelesen wurde</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="232"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="52"/>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="112"/>
        <location filename="../photos/PhotoBytes.cpp" line="71"/>
        <location filename="../photos/PhotoBytes.cpp" line="80"/>
        <location filename="../photos/PhotoBytes.cpp" line="197"/>
        <location filename="../photos/PictureLayout.cpp" line="17"/>
        <source>the picture is damaged</source>
        <translation>das Bild ist beschädigt</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="48"/>
        <source>not a picture (JPEG, PNG or HEIC)</source>
        <translation>kein Bild (JPEG, PNG oder HEIC)</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="208"/>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="216"/>
        <source>the picture cannot be stored as JPEG</source>
        <translation>das Bild kann nicht als JPEG gespeichert werden</translation>
    </message>
    <message>
        <location filename="../photos/PictureLayout.cpp" line="16"/>
        <source>the file ends before its picture does</source>
        <translation>die Datei endet, bevor ihr Bild zu Ende ist</translation>
    </message>
</context>
<context>
    <name>PhotoStrip</name>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="63"/>
        <source>Photos: %1</source>
        <translation>Fotos: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="68"/>
        <source>Photos, %1</source>
        <translation>Fotos, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="69"/>
        <source>Drop or paste photos here; drag one to move it</source>
        <translation>Fotos hier ablegen oder einfügen; zum Verschieben ein Foto ziehen</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos...</source>
        <translation>Fotos hinzufügen...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos, %1</source>
        <translation>Fotos hinzufügen, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove Photo, %1</source>
        <translation>Foto entfernen, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View Photo, %1</source>
        <translation>Foto ansehen, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="98"/>
        <source>Add Photos</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="99"/>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.heic *.heif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Reading photos...</source>
        <translation>Fotos werden gelesen...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="182"/>
        <source>These files were not added:</source>
        <translation>Diese Dateien wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="189"/>
        <source>Pasted picture.jpg</source>
        <translation>Eingefügtes Bild.jpg</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="192"/>
        <source>The picture was not added: %1</source>
        <translation>Das Bild wurde nicht hinzugefügt: %1</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="14"/>
        <source>This picture cannot be shown: it is damaged.</source>
        <translation>Dieses Bild kann nicht angezeigt werden: Es ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="27"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="28"/>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="29"/>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="30"/>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="31"/>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="32"/>
        <source>State/Prov</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="33"/>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="34"/>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="45"/>
        <source>Last Name is missing! </source>
        <translation>Der Nachname fehlt! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="46"/>
        <source>First Name is missing! </source>
        <translation>Der Vorname fehlt! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="47"/>
        <source>Address is missing! </source>
        <translation>Die Anschrift fehlt! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="48"/>
        <source>City Name is missing! </source>
        <translation>Der Ort fehlt! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="49"/>
        <source>State/Prov is incomplete! </source>
        <translation>Das Bundesland ist unvollständig! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="50"/>
        <source>Postal (ZIP) Code is incomplete! </source>
        <translation>Die Postleitzahl ist unvollständig! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="134"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="135"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Profile Information Saved! </source>
        <translation>Profilangaben gespeichert! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Record Saved Successfully</source>
        <translation>Eintrag erfolgreich gespeichert</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="172"/>
        <source>Profile Record was NOT Saved! </source>
        <translation>Das Profil wurde NICHT gespeichert! </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Longest fish</source>
        <translation type="vanished">Längster Fisch</translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="vanished">Fischart</translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="vanished">Länge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="vanished">Datum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="vanished">Fangort</translation>
    </message>
    <message>
        <source>Bait</source>
        <translation type="vanished">Köder</translation>
    </message>
    <message>
        <source>Fish released</source>
        <translation type="vanished">Zurückgesetzte Fische</translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="vanished">Jahr</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="vanished">Fische</translation>
    </message>
    <message>
        <source>Released</source>
        <translation type="vanished">Zurückgesetzt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="vanished">Anteil</translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="vanished">Ohne Datum</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="vanished">%1&#xa0;%</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation type="vanished">Angelplätze</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation type="vanished">Fänge</translation>
    </message>
    <message>
        <source>Best bait</source>
        <translation type="vanished">Bester Köder</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation type="vanished">Bester Monat</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="123"/>
        <source>Page</source>
        <extracomment>Printed before the page number at the foot of a report&apos;s page, as in &quot;Page 2 of 7&quot;; its place holds about five letters</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="127"/>
        <source>of</source>
        <extracomment>Printed between the page number and the number of pages, as in &quot;Page 2 of 7&quot;; its place holds about three letters</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="178"/>
        <source>Catch Date</source>
        <translation>Fangdatum</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="181"/>
        <source>Water</source>
        <translation>Gewässerart</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="183"/>
        <source>Boat Name</source>
        <translation>Bootsname</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="185"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="195"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="198"/>
        <source>WaterTemp</source>
        <extracomment>The water&apos;s temperature</extracomment>
        <translation>Wassertemp.</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="200"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="390"/>
        <source>Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="202"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="205"/>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="208"/>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="210"/>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="211"/>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="215"/>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="216"/>
        <source>Time Of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="217"/>
        <source>Rod</source>
        <translation>Rute</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="221"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="224"/>
        <source>OS Temp</source>
        <extracomment>The outside (air) temperature</extracomment>
        <translation>Lufttemp.</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="226"/>
        <source>Reel</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="227"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="228"/>
        <source>Bait</source>
        <translation>Köder</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="229"/>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="231"/>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="235"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="274"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="276"/>
        <source>Taken</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="332"/>
        <source>Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Fangbericht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="334"/>
        <source>  -  Catch Records</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Fangberichte</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="343"/>
        <source>Saltwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Salzwasser-Fangbericht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="345"/>
        <source>  -  Saltwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Salzwasser-Fangbericht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="352"/>
        <source>Freshwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Süßwasser-Fangbericht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="354"/>
        <source>  -  Freshwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Süßwasser-Fangbericht</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="362"/>
        <source>  -  Catch Records with Photos</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Fangberichte mit Fotos</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="367"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="368"/>
        <source>Released</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="370"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="379"/>
        <source>Species Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Fangbericht nach Fischart</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="381"/>
        <source>  -  Catch By Species</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Fänge nach Fischart</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="26"/>
        <source>yes</source>
        <extracomment>Printed beside &quot;Released&quot; on a report for a fish that was let go</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="29"/>
        <source>%1 of %2</source>
        <extracomment>Fish released of fish caught, printed beside &quot;Released&quot; on a report: &quot;3 of 5&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="39"/>
        <location filename="../app/reports/ReportActions.cpp" line="45"/>
        <location filename="../app/reports/ReportActions.cpp" line="47"/>
        <source>No Catch records were found! </source>
        <translation>Es wurden keine Fänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="41"/>
        <source>No Freshwater Catch records were found! </source>
        <translation>Es wurden keine Süßwasserfänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="43"/>
        <source>No Saltwater Catch records were found! </source>
        <translation>Es wurden keine Salzwasserfänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="103"/>
        <source>Print the catches&apos; positions in this report?</source>
        <translation>Die Positionen der Fänge in diesem Bericht drucken?</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="208"/>
        <source> - Found Catches</source>
        <extracomment>Follows the program&apos;s name in the title bar of a report of the catches Find Catches found</extracomment>
        <translation> - Gefundene Fänge</translation>
    </message>
</context>
<context>
    <name>ReportPageView</name>
    <message>
        <location filename="../app/reports/ReportPageView.cpp" line="46"/>
        <source>Report page</source>
        <translation>Berichtsseite</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="59"/>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="60"/>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="61"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="62"/>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="72"/>
        <location filename="../app/reports/ReportPreview.cpp" line="73"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="76"/>
        <source>%1%</source>
        <extracomment>A zoom of the page, in per cent</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="78"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="80"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="138"/>
        <source>Page %1 of %2</source>
        <extracomment>%1 is the page shown, %2 the number of pages</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="190"/>
        <source>Saving the report as a PDF file...</source>
        <translation>Der Bericht wird als PDF-Datei gespeichert...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="197"/>
        <source>The report was NOT saved as a PDF file! 

%1
%2</source>
        <translation>Der Bericht wurde NICHT als PDF-Datei gespeichert! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="207"/>
        <source>Printing the report...</source>
        <translation>Der Bericht wird gedruckt...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="214"/>
        <source>The report was NOT printed! 

%1</source>
        <translation>Der Bericht wurde NICHT gedruckt! 

%1</translation>
    </message>
</context>
<context>
    <name>SoundCopy</name>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="91"/>
        <source>%1 is there already; name a new file</source>
        <translation>%1 ist schon vorhanden; nennen Sie eine neue Datei</translation>
    </message>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="97"/>
        <source>the log cannot be opened (%1)</source>
        <translation>das Fangbuch kann nicht geöffnet werden (%1)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../app/shell/modMain.cpp" line="92"/>
        <source>ERROR #%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the: ModMain code module<byte value="xd"/>
Procedure: %3</source>
        <translation>FEHLER #%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
Im Codemodul: ModMain<byte value="xd"/>
Prozedur: %3</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="141"/>
        <source>%1 is already running on this computer! </source>
        <translation>%1 läuft auf diesem Computer bereits! </translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="152"/>
        <source>Your catch log could not be made in<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>Ihr Fangbuch konnte nicht angelegt werden in<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix wird jetzt geschlossen.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="160"/>
        <source>Database Not Found.<byte value="xd"/>
<byte value="xd"/>
The database must reside in the folder where it was originally installed.</source>
        <translation>Datenbank nicht gefunden.<byte value="xd"/>
<byte value="xd"/>
Die Datenbank muss in dem Ordner liegen, in dem sie ursprünglich installiert wurde.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="163"/>
        <source> ERROR - DATABASE NOT FOUND</source>
        <translation> FEHLER - DATENBANK NICHT GEFUNDEN</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="179"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
could not be brought up to this version of Creelix: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>Die Fangdatenbank<byte value="xd"/>
%1<byte value="xd"/>
konnte nicht auf diese Version von Creelix gebracht werden: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix wird jetzt geschlossen.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="14"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
cannot be used: %2.</source>
        <translation>Die Fangdatenbank<byte value="xd"/>
%1<byte value="xd"/>
kann nicht benutzt werden: %2.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="18"/>
        <source>The file has been left as it is. Creelix will now close.</source>
        <translation>Die Datei bleibt unverändert. Creelix wird jetzt geschlossen.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="27"/>
        <source>The newest backup, %1, holds %2 catches.<byte value="xd"/>
<byte value="xd"/>
Restore it now? The file as it is will be kept in the backups folder.</source>
        <translation>Die neueste Sicherung, %1, enthält %2 Fänge.<byte value="xd"/>
<byte value="xd"/>
Jetzt wiederherstellen? Die Datei wird in ihrem jetzigen Zustand im Sicherungsordner aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="40"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>Das Fangbuch wurde NICHT wiederhergestellt! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix wird jetzt geschlossen.</translation>
    </message>
</context>
<context>
    <name>StatsCharts</name>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="51"/>
        <source>%1: 1 catch, %2 fish</source>
        <translation>%1: 1 Fang, %2 Fisch(e)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="53"/>
        <source>%1: %2 catches, %3 fish</source>
        <translation>%1: %2 Fänge, %3 Fische</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="61"/>
        <source>%1: %2 fish in 1 catch</source>
        <translation>%1: %2 Fisch(e) in 1 Fang</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="63"/>
        <source>%1: %2 fish in %3 catches</source>
        <translation>%1: %2 Fische in %3 Fängen</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="75"/>
        <source>1 catch without a date</source>
        <translation>1 Fang ohne Datum</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="76"/>
        <source>%1 catches without a date</source>
        <translation>%1 Fänge ohne Datum</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="78"/>
        <source>1 catch without a clock time</source>
        <translation>1 Fang ohne Uhrzeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="79"/>
        <source>%1 catches without a clock time</source>
        <translation>%1 Fänge ohne Uhrzeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="81"/>
        <source>1 catch without a direction</source>
        <translation>1 Fang ohne Windrichtung</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="82"/>
        <source>%1 catches without a direction</source>
        <translation>%1 Fänge ohne Windrichtung</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="86"/>
        <source>1 catch without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>1 Fang ohne Angabe</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="88"/>
        <source>%1 catches without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>%1 Fänge ohne Angabe</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="98"/>
        <source>%1 (%2)</source>
        <comment>a chart&apos;s axis title, then the catches it leaves out</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="247"/>
        <source>Water type not given</source>
        <translation>Gewässerart nicht angegeben</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="259"/>
        <source>%1: %2 catches, %3 fish (%4 freshwater, %5 saltwater)</source>
        <translation>%1: %2 Fänge, %3 Fische (%4 Süßwasser, %5 Salzwasser)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="275"/>
        <source>Month of %1</source>
        <translation>Monat im Jahr %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="276"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="278"/>
        <location filename="../app/stats/StatsCharts.cpp" line="286"/>
        <location filename="../app/stats/StatsCharts.cpp" line="308"/>
        <location filename="../app/stats/StatsCharts.cpp" line="318"/>
        <location filename="../app/stats/StatsCharts.cpp" line="363"/>
        <source>Catches (records)</source>
        <translation>Fänge (Einträge)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="285"/>
        <location filename="../app/stats/StatsCharts.cpp" line="441"/>
        <location filename="../app/stats/StatsCharts.cpp" line="454"/>
        <source>Fish (quantity summed)</source>
        <translation>Fische (Summe der Anzahl)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="289"/>
        <location filename="../app/stats/StatsCharts.cpp" line="338"/>
        <location filename="../app/stats/StatsCharts.cpp" line="354"/>
        <source>Not given</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="297"/>
        <location filename="../app/stats/StatsCharts.cpp" line="516"/>
        <source>Species</source>
        <translation>Fischarten</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="299"/>
        <source>Number</source>
        <extracomment>the measure of a chart of fish and catches side by side</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="329"/>
        <source>Hour of the day</source>
        <translation>Stunde des Tages</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="341"/>
        <source>Part of the day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="343"/>
        <source>Part of the day (1 catch with a clock time are by the hour)</source>
        <translation>Tageszeit (1 Fang mit Uhrzeit zählt unter Stunden)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="344"/>
        <source>Part of the day (%1 catches with a clock time are by the hour)</source>
        <translation>Tageszeit (%1 Fänge mit Uhrzeit zählen unter Stunden)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="357"/>
        <location filename="../app/stats/StatsCharts.cpp" line="522"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="372"/>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="380"/>
        <source>N</source>
        <extracomment>the compass points of the wind rose</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="380"/>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="447"/>
        <source>%1 %2</source>
        <comment>a band of temperatures, its unit: 50-54 °F</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="452"/>
        <source>Water temperature, %1</source>
        <translation>Wassertemperatur, %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="464"/>
        <source>Moon phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="514"/>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="518"/>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="520"/>
        <source>Part of Day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="524"/>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="526"/>
        <source>Water Temp</source>
        <translation>Wassertemp.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="528"/>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="560"/>
        <source>Catches per month</source>
        <translation>Fänge je Monat</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="562"/>
        <source>Top %1 species by number of fish</source>
        <translation>Die %1 Fischarten mit den meisten Fischen</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="564"/>
        <source>Catches by the hour</source>
        <translation>Fänge nach Stunde</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="566"/>
        <source>Catches by part of the day</source>
        <translation>Fänge nach Tageszeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="568"/>
        <source>Catches by weather</source>
        <translation>Fänge nach Wetter</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="570"/>
        <source>Catches by wind direction</source>
        <translation>Fänge nach Windrichtung</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="572"/>
        <source>Fish by water temperature</source>
        <translation>Fische nach Wassertemperatur</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="574"/>
        <source>Catches by moon phase</source>
        <translation>Fänge nach Mondphase</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="584"/>
        <source>None of these catches has a date.</source>
        <translation>Keiner dieser Fänge hat ein Datum.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="586"/>
        <source>None of these catches gives a clock time.</source>
        <translation>Keiner dieser Fänge nennt eine Uhrzeit.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="588"/>
        <source>None of these catches gives a wind direction.</source>
        <translation>Keiner dieser Fänge nennt eine Windrichtung.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="590"/>
        <source>None of these catches gives a water temperature.</source>
        <translation>Keiner dieser Fänge nennt eine Wassertemperatur.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="596"/>
        <source>There are no catches to show.</source>
        <translation>Es gibt keine Fänge zum Anzeigen.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="654"/>
        <source>%1 %2</source>
        <comment>a chart&apos;s figure: its measure, its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="656"/>
        <source>%1: %2</source>
        <comment>a chart&apos;s row: its category, its figures</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatsChoice</name>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="12"/>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="19"/>
        <source>%1 - %2</source>
        <extracomment>a period of days, from a date to a date</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="26"/>
        <source>%1, both waters</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, beide Gewässerarten</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="29"/>
        <source>%1, freshwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, Süßwasser</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="32"/>
        <source>%1, saltwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, Salzwasser</translation>
    </message>
</context>
<context>
    <name>StatsPrintout</name>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="180"/>
        <source>Statistics and Personal Bests</source>
        <translation>Statistik und Bestleistungen</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="190"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="220"/>
        <source>Personal bests (continued)</source>
        <translation>Bestleistungen (Fortsetzung)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="221"/>
        <source>Personal bests</source>
        <translation>Bestleistungen</translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="216"/>
        <source>no such date</source>
        <translation>dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="220"/>
        <source>the time after the date cannot be read</source>
        <translation>die Uhrzeit nach dem Datum lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="242"/>
        <location filename="../exchange/ValueRules.cpp" line="253"/>
        <location filename="../exchange/ValueRules.cpp" line="262"/>
        <location filename="../exchange/ValueRules.cpp" line="267"/>
        <location filename="../exchange/ValueRules.cpp" line="271"/>
        <source>not a weight</source>
        <translation>kein Gewicht</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="275"/>
        <source>a weight cannot be below nothing</source>
        <translation>ein Gewicht kann nicht kleiner als null sein</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="277"/>
        <source>more than %1 pounds</source>
        <translation>mehr als %1 Pfund</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="296"/>
        <source>not a temperature</source>
        <translation>keine Temperatur</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="300"/>
        <source>a temperature out of reach (%1 °F)</source>
        <translation>eine Temperatur außerhalb des möglichen Bereichs (%1 °F)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="315"/>
        <source>not a depth</source>
        <translation>keine Tiefe</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="319"/>
        <source>a depth out of reach (%1 feet)</source>
        <translation>eine Tiefe außerhalb des möglichen Bereichs (%1 Fuß)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="333"/>
        <source>not a length</source>
        <translation>keine Länge</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="391"/>
        <source>not yes, no or a number of fish</source>
        <translation>weder yes noch no noch eine Anzahl Fische</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="400"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="407"/>
        <source>%1 does not fit its box</source>
        <translation>%1 passt nicht in sein Feld</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="429"/>
        <source>day and month could be swapped</source>
        <translation>Tag und Monat könnten vertauscht sein</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="458"/>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="39"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="50"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="73"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>frmAddOwner</name>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="25"/>
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="27"/>
        <source>This only needs to be done on first use</source>
        <translation>Dies ist nur bei der ersten Benutzung nötig</translation>
    </message>
</context>
<context>
    <name>frmAttachPhotos</name>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="45"/>
        <source>already attached to %1</source>
        <translation>schon zugeordnet zu %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="49"/>
        <source>no date taken</source>
        <translation>kein Aufnahmedatum</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>no catch on %1</source>
        <translation>kein Fang am %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="53"/>
        <source>not stored: %1</source>
        <translation>nicht gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="64"/>
        <source>Attach Photos from Folder</source>
        <translation>Fotos aus Ordner zuordnen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="68"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="69"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="73"/>
        <source>Where each photo goes</source>
        <translation>Wohin jedes Foto kommt</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Catch</source>
        <translation>Fang</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Taken</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="82"/>
        <source>&amp;Attach</source>
        <translation>&amp;Zuordnen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="88"/>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="104"/>
        <source>Folder of Photos</source>
        <translation>Ordner mit Fotos</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="122"/>
        <source>The folder could not be read: %1</source>
        <translation>Der Ordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="139"/>
        <source>%1 photos to attach, %2 attached already, %3 not placed</source>
        <translation>%1 Fotos zuzuordnen, %2 schon zugeordnet, %3 nicht zuzuordnen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Attaching photos...</source>
        <translation>Fotos werden zugeordnet...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="167"/>
        <source>%1 photos attached.</source>
        <translation>%1 Fotos zugeordnet.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="170"/>
        <source>%1 of %2 photos attached. The others are marked in the list.</source>
        <translation>%1 von %2 Fotos zugeordnet. Die übrigen sind in der Liste gekennzeichnet.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="171"/>
        <source>%1 of %2 photos attached. The others are marked in the list.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 von %2 Fotos zugeordnet. Die übrigen sind in der Liste gekennzeichnet.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>frmBringBack</name>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="43"/>
        <source>Bring Back Catches</source>
        <translation>Fänge zurückholen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="46"/>
        <source>Catches in the backup made %1 that the catch log lacks, or holds changed. Tick the ones to bring back: each is added to the log, under its own catch ID when no catch holds it, else under a new one. Nothing in the log is changed or removed.</source>
        <translation>Fänge der Sicherung vom %1, die dem Fangbuch fehlen oder die es mit anderen Werten enthält. Haken Sie die an, die Sie zurückholen möchten: Jeder wird in das Fangbuch aufgenommen, unter seiner eigenen Fang-ID, wenn kein Fang sie hat, sonst unter einer neuen. Im Fangbuch wird nichts geändert oder entfernt.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch ID</source>
        <translation>Fang-ID</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch Date</source>
        <translation>Fangdatum</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Species</source>
        <translation>Fischart</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>In the Log</source>
        <translation>Im Fangbuch</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>changed</source>
        <extracomment>The catch as the log holds it, under &quot;In the Log&quot;: held changed, or not held at all.</extracomment>
        <translation>geändert</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="81"/>
        <source>Tick &amp;All</source>
        <translation>&amp;Alle anhaken</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="83"/>
        <source>&amp;Bring Back</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="119"/>
        <source>%1 of %2 ticked</source>
        <translation>%1 von %2 angehakt</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="135"/>
        <source>The Catches were NOT Brought Back! Nothing was stored.<byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Die Fänge wurden NICHT zurückgeholt! Es wurde nichts gespeichert.<byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="139"/>
        <source>Catches Brought Back! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were added to the catch log: %2 </source>
        <translation>Fänge zurückgeholt! <byte value="xd"/>
<byte value="xd"/>
%1 Fänge wurden in das Fangbuch aufgenommen: %2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="153"/>
        <source>This Backup cannot be Read! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>Diese Sicherung lässt sich nicht lesen! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="159"/>
        <source>The catch log holds every catch of the backup made %1, as it is there. </source>
        <translation>Das Fangbuch enthält jeden Fang der Sicherung vom %1 so, wie er dort steht. </translation>
    </message>
</context>
<context>
    <name>frmCatch</name>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="46"/>
        <source> ERROR</source>
        <translation> FEHLER</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="61"/>
        <source>[ Add New Catch ]</source>
        <translation>[ Neuen Fang erfassen ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="63"/>
        <source>[ Update Catch ]</source>
        <translation>[ Fang ändern ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="74"/>
        <location filename="../app/catch/frmCatch.cpp" line="83"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="75"/>
        <source>Clear, Add New Catch</source>
        <translation>Leeren, Neuen Fang erfassen</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="76"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="84"/>
        <source>Clear, Update Catch</source>
        <translation>Leeren, Fang ändern</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="85"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="86"/>
        <source>&amp;Update</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="94"/>
        <source>Close This Form</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="122"/>
        <location filename="../app/catch/frmCatch.cpp" line="124"/>
        <source>Add New Catch</source>
        <translation>Neuen Fang erfassen</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="128"/>
        <location filename="../app/catch/frmCatch.cpp" line="130"/>
        <source>Update Catch</source>
        <translation>Fang ändern</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="200"/>
        <source> Click on a record to select </source>
        <translation> Klicken Sie auf einen Eintrag, um ihn auszuwählen </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="201"/>
        <source>Catches</source>
        <translation>Fänge</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="366"/>
        <source>Catch Record was NOT Saved! </source>
        <translation>Der Fang wurde NICHT gespeichert! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="372"/>
        <source>New Catch Record Saved! <byte value="xd"/>
<byte value="xd"/>
Do you want to add another Catch record? </source>
        <translation>Neuer Fang gespeichert! <byte value="xd"/>
<byte value="xd"/>
Möchten Sie einen weiteren Fang eintragen? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="373"/>
        <source>Record Saved Successfully</source>
        <translation>Eintrag erfolgreich gespeichert</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="389"/>
        <source>Use the moment this photo was taken, %1 %2, for this catch?</source>
        <translation>Den Zeitpunkt der Aufnahme dieses Fotos, %1 %2, für diesen Fang übernehmen?</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="434"/>
        <source>Select a record to update! </source>
        <translation>Wählen Sie einen Eintrag zum Ändern! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="448"/>
        <source>Catch Record was NOT Updated! </source>
        <translation>Der Fang wurde NICHT geändert! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="455"/>
        <source>Catch Record Updated! <byte value="xd"/>
<byte value="xd"/>
Do you want to edit another Catch record? </source>
        <translation>Fang geändert! <byte value="xd"/>
<byte value="xd"/>
Möchten Sie einen weiteren Fang bearbeiten? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="456"/>
        <source>Record Updated Successfully</source>
        <translation>Eintrag erfolgreich geändert</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="467"/>
        <source>Select a record to delete! </source>
        <translation>Wählen Sie einen Eintrag zum Löschen! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="474"/>
        <source>Catch Record was NOT Deleted! </source>
        <translation>Der Fang wurde NICHT gelöscht! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="481"/>
        <source>Catch Record Deleted! <byte value="xd"/>
<byte value="xd"/>
Do you want to delete another Catch record? </source>
        <translation>Fang gelöscht! <byte value="xd"/>
<byte value="xd"/>
Möchten Sie einen weiteren Fang löschen? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="482"/>
        <source>Record Removed Successfully</source>
        <translation>Eintrag erfolgreich gelöscht</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="498"/>
        <source>Are you sure you want to close this form? </source>
        <translation>Möchten Sie dieses Fenster wirklich schließen? </translation>
    </message>
</context>
<context>
    <name>frmEditOwner</name>
    <message>
        <location filename="../app/profile/frmEditOwner.cpp" line="31"/>
        <source>Update User Profile</source>
        <translation>Benutzerprofil ändern</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <location filename="../app/find/frmFind.cpp" line="57"/>
        <source>(any)</source>
        <translation>(beliebig)</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="162"/>
        <source>Find Catches</source>
        <translation>Fänge suchen</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="184"/>
        <source> Double-click a catch to open it in the catch window </source>
        <translation> Doppelklicken Sie auf einen Fang, um ihn im Fangfenster zu öffnen </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="185"/>
        <source>Found catches</source>
        <translation>Gefundene Fänge</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="193"/>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="195"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="197"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="277"/>
        <source> Clear this filter </source>
        <translation> Diesen Filter ausschalten </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="292"/>
        <source>Clear %1</source>
        <comment>a filter&apos;s clear button; %1 is the filter&apos;s caption</comment>
        <translation>%1 leeren</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="305"/>
        <source>Words to find</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="315"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="319"/>
        <source>Water Type</source>
        <translation>Gewässerart</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="323"/>
        <source>Catch Type</source>
        <translation>Fangart</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="345"/>
        <source>Species</source>
        <translation>Fischarten</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="358"/>
        <source>All</source>
        <extracomment>the dates filter: every date</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="359"/>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="360"/>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="361"/>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="362"/>
        <source>From - To</source>
        <translation>Von - Bis</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="378"/>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="380"/>
        <source>Dates from</source>
        <translation>Zeitraum von</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="381"/>
        <source>Dates to</source>
        <translation>Zeitraum bis</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="399"/>
        <source>lb</source>
        <comment>pounds</comment>
        <translation>lb</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="400"/>
        <source>oz</source>
        <comment>ounces</comment>
        <translation>oz</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="412"/>
        <source>Weight at least</source>
        <translation>Gewicht mindestens</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="417"/>
        <source>Weight at least, pounds</source>
        <translation>Gewicht mindestens, Pfund</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="418"/>
        <source>Weight at least, ounces</source>
        <translation>Gewicht mindestens, Unzen</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="419"/>
        <source>Weight at least, kilograms</source>
        <translation>Gewicht mindestens, Kilogramm</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="422"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="424"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="426"/>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="428"/>
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="433"/>
        <source>Has photos</source>
        <translation>Mit Fotos</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="441"/>
        <source>Length at least</source>
        <translation>Länge mindestens</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="444"/>
        <source>Within</source>
        <extracomment>a filter: the catches within some kilometres of a spot</extracomment>
        <translation>Im Umkreis von</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="689"/>
        <source>No Catch records were found! </source>
        <translation>Es wurden keine Fänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="709"/>
        <source>Ticked: %1</source>
        <translation>Angehakt: %1</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="760"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="763"/>
        <source>Photo of the chosen catch</source>
        <translation>Foto des gewählten Fangs</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="764"/>
        <source> Click to see the photo large </source>
        <translation> Klicken Sie, um das Foto groß zu sehen </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="842"/>
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
</context>
<context>
    <name>frmFishPic</name>
    <message>
        <location filename="../app/shell/frmFishPic.cpp" line="30"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="94"/>
        <source>From the file</source>
        <extracomment>A water or catch type taken from each row&apos;s own column rather than one for the whole file</extracomment>
        <translation>Aus der Datei</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="131"/>
        <source>Import Catches</source>
        <translation>Fänge importieren</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="134"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="135"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="147"/>
        <source>The File</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="148"/>
        <source>Choose the CSV file that holds your catches. Check that its first rows look right below; if not, change how the file is read.</source>
        <translation>Wählen Sie die CSV-Datei mit Ihren Fängen. Prüfen Sie unten, ob ihre ersten Zeilen richtig aussehen; wenn nicht, ändern Sie, wie die Datei gelesen wird.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="153"/>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="179"/>
        <source>First row is a &amp;header</source>
        <translation>Erste Zeile enthält Spalten&amp;namen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="196"/>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="202"/>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="204"/>
        <source>&amp;Encoding:</source>
        <translation>Zeichen&amp;kodierung:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="218"/>
        <source>The first rows, as read:</source>
        <translation>Die ersten Zeilen, so wie sie gelesen wurden:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="228"/>
        <source>The Columns</source>
        <translation>Die Spalten</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="230"/>
        <source>Choose the catch field each column holds. A column left at (ignore) is not imported; one added to the notes is kept there under its name.</source>
        <extracomment>&quot;(ignore)&quot; is the choice of a column&apos;s catch field that leaves the column out</extracomment>
        <translation>Wählen Sie für jede Spalte das Feld des Fangs, das sie enthält. Eine Spalte auf (ignorieren) wird nicht importiert; eine, die in die Notizen kommt, wird dort unter ihrem Namen aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="239"/>
        <source>&amp;Water type of every catch:</source>
        <translation>&amp;Gewässerart aller Fänge:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="241"/>
        <source>Catch t&amp;ype:</source>
        <translation>&amp;Fangart:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Sample values</source>
        <translation>Beispielwerte</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Catch field</source>
        <translation>Feld des Fangs</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="255"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="258"/>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="263"/>
        <location filename="../app/exchange/frmImport.cpp" line="554"/>
        <source>&amp;Day first</source>
        <translation>&amp;Tag zuerst</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="265"/>
        <location filename="../app/exchange/frmImport.cpp" line="558"/>
        <source>&amp;Month first</source>
        <translation>&amp;Monat zuerst</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="290"/>
        <source>The Catches</source>
        <translation>Die Fänge</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="291"/>
        <source>Every row of the file as it will be stored, with its problems. Nothing is stored until you click Import.</source>
        <translation>Jede Zeile der Datei so, wie sie gespeichert wird, mit ihren Problemen. Gespeichert wird erst, wenn Sie auf „Importieren“ klicken.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="298"/>
        <source>Catches as they will be stored</source>
        <translation>Fänge, wie sie gespeichert werden</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="320"/>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="321"/>
        <source>The catches were imported. What was added, skipped and rejected:</source>
        <translation>Die Fänge wurden importiert. Was hinzugefügt, übersprungen und abgelehnt wurde:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="324"/>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="327"/>
        <source>&amp;Save Report...</source>
        <translation>&amp;Bericht speichern...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>Choose a CSV File</source>
        <translation>CSV-Datei wählen</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="451"/>
        <source>This file cannot be read: %1</source>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="486"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="552"/>
        <source>Dates such as %1 can be read two ways. Which comes first in this file?</source>
        <translation>Datumsangaben wie %1 lassen sich auf zwei Arten lesen. Was steht in dieser Datei zuerst?</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="556"/>
        <source>&amp;Day first (%1)</source>
        <extracomment>%1 is a date of the file read day first</extracomment>
        <translation>&amp;Tag zuerst (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="560"/>
        <source>&amp;Month first (%1)</source>
        <extracomment>%1 is a date of the file read month first</extracomment>
        <translation>&amp;Monat zuerst (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="589"/>
        <source>To add: %1      To skip: %2      Rejected: %3      Nothing to import.</source>
        <translation>Hinzuzufügen: %1      Zu überspringen: %2      Abgelehnt: %3      Nichts zu importieren.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="590"/>
        <source>To add: %1      To skip: %2      Rejected: %3</source>
        <translation>Hinzuzufügen: %1      Zu überspringen: %2      Abgelehnt: %3</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="596"/>
        <source>The catches in your log could not be read! 

Nothing can be imported now.</source>
        <translation>Die Fänge in Ihrem Fangbuch konnten nicht gelesen werden! 

Jetzt kann nichts importiert werden.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="608"/>
        <source>The catches were NOT imported! Nothing was stored.

%1</source>
        <translation>Die Fänge wurden NICHT importiert! Es wurde nichts gespeichert.

%1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="623"/>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="624"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="626"/>
        <source>Report Saved! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Bericht gespeichert! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="636"/>
        <source>The report was NOT saved! 

%1
%2</source>
        <translation>Der Bericht wurde NICHT gespeichert! 

%1
%2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="133"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="134"/>
        <source>Add New Catch</source>
        <translation>Neuen Fang erfassen</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="136"/>
        <source>&amp;Find Catches...</source>
        <translation>Fänge &amp;suchen...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="139"/>
        <source>&amp;Export Catches...</source>
        <translation>Fänge e&amp;xportieren...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="140"/>
        <source>&amp;Import Catches...</source>
        <translation>Fänge &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="141"/>
        <source>A&amp;ttach Photos from Folder...</source>
        <translation>Fotos aus &amp;Ordner zuordnen...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="143"/>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Jetzt sichern</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="144"/>
        <source>&amp;Restore From Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="146"/>
        <source>&amp;Second Backup Folder...</source>
        <translation>&amp;Zweiter Sicherungsordner...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="148"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="150"/>
        <source>&amp;Utilities</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="151"/>
        <source>Update Your Profile</source>
        <translation>Ihr Profil ändern</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="153"/>
        <source>Fish - External Anatomy</source>
        <translation>Fisch - Äußere Anatomie</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="155"/>
        <source>Fish - Internal Anatomy</source>
        <translation>Fisch - Innere Anatomie</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="158"/>
        <source>Species of Your &amp;Own...</source>
        <translation>&amp;Eigene Fischarten...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="159"/>
        <source>S&amp;pots...</source>
        <translation>&amp;Angelplätze...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="161"/>
        <source>Units and &amp;Language...</source>
        <translation>Einheiten und &amp;Sprache...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="163"/>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="172"/>
        <source>Catch Records</source>
        <translation>Fangberichte</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="174"/>
        <source>Freshwater Catch Records</source>
        <translation>Süßwasser-Fangberichte</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="176"/>
        <source>Saltwater Catch Records</source>
        <translation>Salzwasser-Fangberichte</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="178"/>
        <source>Species Catch Records</source>
        <translation>Fangberichte nach Fischart</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="182"/>
        <source>&amp;Statistics and Personal Bests...</source>
        <translation>&amp;Statistik und Bestleistungen...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="184"/>
        <source>Catch Records with Photos</source>
        <translation>Fangberichte mit Fotos</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="186"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="187"/>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="190"/>
        <source>Tile Horizontally</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="193"/>
        <source>Tile Vertically</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="196"/>
        <source>Arrange Icons</source>
        <translation>Symbole anordnen</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="200"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="201"/>
        <source>Creelix Help</source>
        <translation>Creelix-Hilfe</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="203"/>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="205"/>
        <source>About Creelix</source>
        <translation>Über Creelix</translation>
    </message>
</context>
<context>
    <name>frmOwnSpecies</name>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="36"/>
        <source>Species of Your Own</source>
        <translation>Eigene Fischarten</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="38"/>
        <source>Species you add here are offered after the program&apos;s own.</source>
        <translation>Fischarten, die Sie hier hinzufügen, werden hinter denen des Programms angeboten.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="42"/>
        <source>Species of your own</source>
        <translation>Eigene Fischarten</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="43"/>
        <source>&amp;New species:</source>
        <translation>&amp;Neue Fischart:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="48"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="50"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="52"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="90"/>
        <source>Type the name of the species to add.</source>
        <translation>Geben Sie den Namen der Fischart ein, die hinzugefügt werden soll.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="96"/>
        <source>%1 is in the species list already.</source>
        <translation>%1 steht schon in der Liste der Fischarten.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="103"/>
        <source>The species was not added: %1</source>
        <translation>Die Fischart wurde nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="117"/>
        <source>Take %1 out of the species list? Catches of it keep the name.</source>
        <translation>%1 aus der Liste der Fischarten nehmen? Fänge dieser Art behalten den Namen.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="123"/>
        <source>The species was not removed: %1</source>
        <translation>Die Fischart wurde nicht entfernt: %1</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="49"/>
        <source>The catch log cannot be read just now.</source>
        <translation>Das Fangbuch kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="51"/>
        <source>The catch log holds 1 catch now.</source>
        <translation>Das Fangbuch enthält jetzt 1 Fang.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backup/frmRestore.cpp" line="53"/>
        <source>The catch log holds %n catches now.</source>
        <extracomment>Never shown for 1 catch: the text before is.</extracomment>
        <translation>
            <numerusform>Das Fangbuch enthält jetzt %n Fang.</numerusform>
            <numerusform>Das Fangbuch enthält jetzt %n Fänge.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="62"/>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="74"/>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Made</source>
        <extracomment>Column headings of the list of backups: when each was made, its size, its catches, its profile&apos;s name.</extracomment>
        <translation>Angelegt</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Catches</source>
        <translation>Fänge</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="93"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="95"/>
        <source>Bring &amp;Back Catches...</source>
        <translation>Fänge &amp;zurückholen...</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="98"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="127"/>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>No backups yet in %1</source>
        <translation>Noch keine Sicherungen in %1</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>Backups in %1, newest first:</source>
        <translation>Sicherungen in %1, die neueste zuerst:</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="168"/>
        <source>This backup cannot be read: %1.</source>
        <translation>Diese Sicherung kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="185"/>
        <source>Replace the catch log with the backup made %1? <byte value="xd"/>
<byte value="xd"/>
The catch log as it is now is backed up first. </source>
        <translation>Das Fangbuch durch die Sicherung vom %1 ersetzen? <byte value="xd"/>
<byte value="xd"/>
Das Fangbuch wird zuerst in seinem jetzigen Zustand gesichert. </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="198"/>
        <source>This Backup cannot be Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="202"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Das Fangbuch wurde NICHT wiederhergestellt! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="210"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The damaged catch log is kept in<byte value="xd"/>
%3 </source>
        <translation>Fangbuch wiederhergestellt! <byte value="xd"/>
<byte value="xd"/>
%1 Fänge aus der Sicherung vom %2.<byte value="xd"/>
Das beschädigte Fangbuch wird aufbewahrt in<byte value="xd"/>
%3 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="212"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The catch log as it was is kept in<byte value="xd"/>
%3 </source>
        <translation>Fangbuch wiederhergestellt! <byte value="xd"/>
<byte value="xd"/>
%1 Fänge aus der Sicherung vom %2.<byte value="xd"/>
Das bisherige Fangbuch wird aufbewahrt in<byte value="xd"/>
%3 </translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="121"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="142"/>
        <source>Initializing...</source>
        <translation>Wird gestartet...</translation>
    </message>
</context>
<context>
    <name>frmSpots</name>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="34"/>
        <source>Spots</source>
        <translation>Angelplätze</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="37"/>
        <source>A location&apos;s position is shared by every catch logged there; a catch&apos;s own position wins.</source>
        <translation>Die Position eines Fangorts gilt für jeden dort eingetragenen Fang; die eigene Position eines Fangs hat Vorrang.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="41"/>
        <source>Locations and their positions</source>
        <translation>Fangorte und ihre Positionen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Location</source>
        <translation>Fangort</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="48"/>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="52"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Breiten- und Längengrad, z. B. 41.5012, -81.6944, oder ein Kartenlink</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="54"/>
        <source>&amp;Save Position</source>
        <translation>Position &amp;speichern</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="56"/>
        <source>&amp;Clear Position</source>
        <translation>Position &amp;entfernen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="58"/>
        <source>Show on &amp;Map</source>
        <translation>Auf &amp;Karte zeigen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="60"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="128"/>
        <source>Type a position to save.</source>
        <translation>Geben Sie eine Position ein, die gespeichert werden soll.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="135"/>
        <source>The position was not saved: %1</source>
        <translation>Die Position wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="150"/>
        <source>The position was not cleared: %1</source>
        <translation>Die Position wurde nicht entfernt: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="162"/>
        <source>This location has no position yet.</source>
        <translation>Dieser Fangort hat noch keine Position.</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="168"/>
        <source>Lengths, Releases and Spots</source>
        <translation>Längen, Zurücksetzen und Angelplätze</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="167"/>
        <location filename="../app/stats/frmStats.cpp" line="284"/>
        <source>Personal Bests</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="59"/>
        <source>There are no catches in your log yet.</source>
        <translation>Ihr Fangbuch enthält noch keine Fänge.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="61"/>
        <source>No catches were made in this period and water type.</source>
        <translation>In diesem Zeitraum und dieser Gewässerart gibt es keine Fänge.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="63"/>
        <source>The From date is after the To date. Choose a From date on or before the To date.</source>
        <translation>Das Von-Datum liegt nach dem Bis-Datum. Wählen Sie ein Von-Datum, das am oder vor dem Bis-Datum liegt.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="145"/>
        <source>Statistics and Personal Bests</source>
        <translation>Statistik und Bestleistungen</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="179"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="181"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="183"/>
        <source>Save Chart as P&amp;NG...</source>
        <translation>Diagramm als P&amp;NG speichern...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="185"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="242"/>
        <source>Both</source>
        <extracomment>both water types</extracomment>
        <translation>Beide</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="258"/>
        <source>P&amp;eriod</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="260"/>
        <source>Fro&amp;m</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="262"/>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="265"/>
        <source>Water T&amp;ype</source>
        <translation>&amp;Gewässerart</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="269"/>
        <source>Show figures as t&amp;ables</source>
        <translation>Zahlen als &amp;Tabellen zeigen</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="285"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="295"/>
        <location filename="../app/stats/frmStats.cpp" line="520"/>
        <source> Double-click a best to open its catch in the catch window </source>
        <translation> Doppelklicken Sie auf eine Bestleistung, um ihren Fang im Fangfenster zu öffnen </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="368"/>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="371"/>
        <source>From - To</source>
        <translation>Von - Bis</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="442"/>
        <source>%1 catch (record), %2 fish (quantity summed)</source>
        <translation>%1 Fang (Eintrag), Fische (Summe der Anzahl): %2</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="443"/>
        <source>%1 catches (records), %2 fish (quantity summed)</source>
        <translation>%1 Fänge (Einträge), %2 Fische (Summe der Anzahl)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="480"/>
        <source> Click, or press Enter, to see the photo large </source>
        <translation> Klicken Sie oder drücken Sie die Eingabetaste, um das Foto groß zu sehen </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="537"/>
        <source>%1: none in this choice</source>
        <translation>%1: keine in dieser Auswahl</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="596"/>
        <source>No Catch records were found! </source>
        <translation>Es wurden keine Fänge gefunden! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="617"/>
        <source>The statistics were NOT printed! </source>
        <translation>Die Statistik wurde NICHT gedruckt! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="629"/>
        <source>The statistics were NOT saved as a PDF file! </source>
        <translation>Die Statistik wurde NICHT als PDF-Datei gespeichert! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="640"/>
        <location filename="../app/stats/frmStats.cpp" line="649"/>
        <source>The chart was NOT saved! </source>
        <translation>Das Diagramm wurde NICHT gespeichert! </translation>
    </message>
</context>
<context>
    <name>frmUnitsAndLanguage</name>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="27"/>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="28"/>
        <source>Pounds and ounces</source>
        <translation>Pfund und Unzen</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="29"/>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="30"/>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="32"/>
        <source>&amp;Temperature:</source>
        <translation>&amp;Temperatur:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="33"/>
        <source>Degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="34"/>
        <source>Degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>&amp;Depth:</source>
        <translation>T&amp;iefe:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="36"/>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="50"/>
        <source>Units and Language</source>
        <translation>Einheiten und Sprache</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="52"/>
        <source>Measures are shown and typed in these units. The log keeps them either way.</source>
        <translation>Maße werden in diesen Einheiten gezeigt und eingegeben. Im Fangbuch werden sie in jedem Fall gleich gespeichert.</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="73"/>
        <source>All &amp;Imperial</source>
        <translation>Alle &amp;angloamerikanisch</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="75"/>
        <source>All &amp;Metric</source>
        <translation>Alle &amp;metrisch</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="85"/>
        <source>L&amp;anguage:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="89"/>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="93"/>
        <source>A new language is spoken from the next start.</source>
        <translation>Eine andere Sprache gilt ab dem nächsten Start.</translation>
    </message>
</context>
</TS>
