<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>le carnet de prises est illisible</translation>
    </message>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="45"/>
        <source>its catches are not kept as the log keeps them</source>
        <translation>ses prises ne sont pas conservées comme le carnet les conserve</translation>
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
        <translation>La sauvegarde n&apos;a PAS été faite&#xa0;! <byte value="xd"/>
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
        <translation>Sauvegarde faite&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 fiches de prise ont été copiées dans<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
La sauvegarde occupe %3. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="68"/>
        <source>Second Backup Folder</source>
        <translation>Deuxième dossier de sauvegarde</translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="72"/>
        <source>Backups are also written to<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Stop writing them there? </source>
        <translation>Les sauvegardes sont aussi écrites dans<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Ne plus les y écrire&#xa0;? </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="81"/>
        <source>That is the backups folder beside the catch log. Choose a folder on another disk. </source>
        <translation>C&apos;est le dossier des sauvegardes, à côté du carnet de prises. Choisissez un dossier sur un autre disque. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="98"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The day&apos;s backup will be written there too whenever the folder is there. </source>
        <translation>Sauvegarde faite&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 fiches de prise ont été copiées dans<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
La sauvegarde du jour y sera aussi écrite chaque fois que le dossier sera disponible. </translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="120"/>
        <source>The second backup folder<byte value="xd"/>
%1<byte value="xd"/>
has had no backup for %2 days.<byte value="xd"/>
<byte value="xd"/>
Plug in its disk, or choose another folder with File &gt; Second Backup Folder... </source>
        <translation>Le deuxième dossier de sauvegarde<byte value="xd"/>
%1<byte value="xd"/>
n&apos;a reçu aucune sauvegarde depuis %2 jours.<byte value="xd"/>
<byte value="xd"/>
Branchez son disque, ou choisissez un autre dossier avec Fichier &gt; Deuxième dossier de sauvegarde... </translation>
    </message>
</context>
<context>
    <name>BestsTable</name>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="17"/>
        <source>%1 (1 catch)</source>
        <translation>%1 (1 prise)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="18"/>
        <source>%1 (%2 catches)</source>
        <translation>%1 (%2 prises)</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="42"/>
        <source>Best</source>
        <comment>a column: what the catch is best at</comment>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="43"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="44"/>
        <source>Fish</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="45"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="46"/>
        <source>Bait</source>
        <translation>Appât</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="53"/>
        <source>Most fish in one day</source>
        <translation>Plus de poissons en un jour</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="60"/>
        <source>Best month</source>
        <translation>Meilleur mois</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="65"/>
        <source>Biggest multi-fish catch</source>
        <translation>Plus grosse prise de plusieurs poissons</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="68"/>
        <source>Heaviest fish</source>
        <translation>Poisson le plus lourd</translation>
    </message>
    <message>
        <location filename="../app/stats/BestsTable.cpp" line="72"/>
        <source>Biggest bag</source>
        <translation>Plus grosse bourriche</translation>
    </message>
</context>
<context>
    <name>CatchCsv</name>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="91"/>
        <source>the file could not be written in full; the disk may be full</source>
        <translation>le fichier n&apos;a pas pu être écrit en entier&#xa0;; le disque est peut-être plein</translation>
    </message>
    <message>
        <location filename="../exchange/CatchCsv.cpp" line="126"/>
        <source>The catches could not be read from the database.</source>
        <translation>Les prises n&apos;ont pas pu être lues dans la base de données.</translation>
    </message>
</context>
<context>
    <name>CatchDetailsBox</name>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="44"/>
        <source>Length and Place: %1</source>
        <translation>Longueur et lieu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="51"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="55"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="57"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="58"/>
        <source>Released</source>
        <translation>Remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="59"/>
        <source>Released:</source>
        <translation>Remis à l&apos;eau&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="61"/>
        <source>Fish released</source>
        <translation>Poissons remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="64"/>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="66"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="68"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Latitude et longitude, p. ex. 41.5012, -81.6944, ou un lien de carte</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="70"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="71"/>
        <source>Show on Map</source>
        <translation>Voir sur la carte</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Length (%1):</source>
        <translation>Longueur (%1)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="109"/>
        <source>Longest (%1):</source>
        <translation>Plus long (%1)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="136"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="170"/>
        <source>Spot: %1</source>
        <translation>Position du lieu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="192"/>
        <source>Fish released must be a whole number.</source>
        <translation>Le nombre de poissons remis à l&apos;eau doit être un nombre entier.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="227"/>
        <source>More fish released than caught.</source>
        <translation>Plus de poissons remis à l&apos;eau que de poissons pris.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="235"/>
        <source>This position is %1 km from the spot of %2. Save it for this catch?</source>
        <translation>Cette position est à %1 km de celle du lieu %2. L&apos;enregistrer pour cette prise&#xa0;?</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="276"/>
        <source>Type a position, or give this location one, to show it on a map.</source>
        <translation>Saisissez une position, ou donnez-en une à ce lieu, pour l&apos;afficher sur une carte.</translation>
    </message>
</context>
<context>
    <name>CatchExport</name>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="25"/>
        <source>The catches could not be read from the database.</source>
        <translation>Les prises n&apos;ont pas pu être lues dans la base de données.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="44"/>
        <source>Include where each fish was caught in the file?

Anyone who reads the file will see your spots.</source>
        <translation>Inclure dans le fichier l&apos;endroit où chaque poisson a été pris&#xa0;?

Quiconque lira le fichier verra vos coins de pêche.</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="71"/>
        <source>The catches were NOT exported! 

%1
%2</source>
        <translation>Les prises n&apos;ont PAS été exportées&#xa0;! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="79"/>
        <source>1 catch was exported to

%1</source>
        <translation>1 prise a été exportée vers

%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/exchange/CatchExport.cpp" line="80"/>
        <source>%n catches were exported to

%1</source>
        <translation>
            <numerusform>%n prise a été exportée vers

%1</numerusform>
            <numerusform>%n prises ont été exportées vers

%1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="89"/>
        <source>No Catch records were found! </source>
        <translation>Aucune fiche de prise n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="92"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="93"/>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV pour tableurs (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/exchange/CatchExport.cpp" line="95"/>
        <source>Export Catches</source>
        <translation>Exporter les prises</translation>
    </message>
</context>
<context>
    <name>CatchFields</name>
    <message>
        <location filename="../record/CatchFields.cpp" line="16"/>
        <source>Record number</source>
        <translation>Numéro de fiche</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="17"/>
        <source>Catch ID</source>
        <translation>Identifiant</translation>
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
        <translation>Type d&apos;eau</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="21"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="23"/>
        <location filename="../record/CatchFields.cpp" line="24"/>
        <source>Catch Type</source>
        <translation>Type de prise</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Fish Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="25"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="27"/>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="29"/>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="31"/>
        <source>Catch Date</source>
        <translation>Date de prise</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="32"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="33"/>
        <source>Time Of Day</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="34"/>
        <source>Time of Day</source>
        <translation>Moment</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod Used</source>
        <translation>Canne utilisée</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="35"/>
        <source>Rod</source>
        <translation>Canne</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel Used</source>
        <translation>Moulinet utilisé</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="37"/>
        <source>Reel</source>
        <translation>Moulinet</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait Used</source>
        <translation>Appât utilisé</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="39"/>
        <source>Bait</source>
        <translation>Appât</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Charter Boat</source>
        <translation>Bateau charter</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="41"/>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="43"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind Direction</source>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="45"/>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="47"/>
        <location filename="../record/CatchFields.cpp" line="48"/>
        <source>OS Temp</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="49"/>
        <location filename="../record/CatchFields.cpp" line="50"/>
        <source>Water Temp</source>
        <translation>Temp. eau</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Water Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="51"/>
        <source>Depth</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty Caught</source>
        <translation>Qté prise</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="53"/>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <location filename="../record/CatchFields.cpp" line="55"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CatchImport</name>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="100"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="112"/>
        <location filename="../exchange/CatchImport.cpp" line="534"/>
        <location filename="../exchange/CatchImport.cpp" line="606"/>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 names a catch field, %2 is a value of the file, %3 says why it cannot be read</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="129"/>
        <source>%1 &quot;%2&quot; is not in the list: stored as %3, kept in the notes</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas dans la liste&#xa0;: enregistré comme %3, conservé dans les notes</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="131"/>
        <source>%1 &quot;%2&quot; is not in the list: kept in the notes</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas dans la liste&#xa0;: conservé dans les notes</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="139"/>
        <source>%1 &quot;%2&quot; differs from the whole file&apos;s %3: kept in the notes</source>
        <translation>%1 «&#xa0;%2&#xa0;» diffère de %3, choisi pour tout le fichier&#xa0;: conservé dans les notes</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="184"/>
        <source>%1 holds a NUL character, which is left out</source>
        <translation>%1 contient un caractère NUL, qui est omis</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="188"/>
        <source>%1 holds bytes that cannot be read as text, stored as &quot;%2&quot;</source>
        <translation>%1 contient des octets illisibles comme texte&#xa0;; valeur enregistrée&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="196"/>
        <source>%1 longer than %2 characters: kept whole in the notes</source>
        <translation>%1 de plus de %2 caractères&#xa0;: conservé en entier dans les notes</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="306"/>
        <source>fewer than one fish</source>
        <translation>moins d&apos;un poisson</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="317"/>
        <source>later than today</source>
        <translation>postérieure à aujourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="353"/>
        <source>species &quot;%1&quot; read as %2</source>
        <translation>espèce «&#xa0;%1&#xa0;» lue comme %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="359"/>
        <source>Species</source>
        <extracomment>The catch field that names the kind of fish</extracomment>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="417"/>
        <source>more kept than caught</source>
        <translation>plus de poissons gardés que pris</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="418"/>
        <location filename="../exchange/CatchImport.cpp" line="556"/>
        <source>more released than caught</source>
        <translation>plus de poissons remis à l&apos;eau que pris</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="424"/>
        <source>%1 &quot;%2&quot; is every fish, but no number of fish is given: kept in the notes</source>
        <translation>%1 «&#xa0;%2&#xa0;» vaut pour tous les poissons, mais aucun nombre de poissons n&apos;est donné&#xa0;: conservé dans les notes</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="433"/>
        <source>the released and kept columns disagree</source>
        <translation>les colonnes des poissons remis à l&apos;eau et gardés ne concordent pas</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="443"/>
        <location filename="../exchange/CatchImport.cpp" line="576"/>
        <source>a longitude without a latitude</source>
        <translation>une longitude sans latitude</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="444"/>
        <location filename="../exchange/CatchImport.cpp" line="577"/>
        <source>a latitude without a longitude</source>
        <translation>une latitude sans longitude</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="452"/>
        <source>the position and the latitude and longitude are different places</source>
        <translation>la position et la latitude et longitude désignent des endroits différents</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="503"/>
        <source>no catch date</source>
        <translation>aucune date de prise</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="505"/>
        <source>no species</source>
        <translation>aucune espèce</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="537"/>
        <location filename="../exchange/CatchImport.cpp" line="608"/>
        <source>not a stored number</source>
        <translation>ce n&apos;est pas un nombre enregistrable</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="548"/>
        <location filename="../exchange/CatchImport.cpp" line="568"/>
        <source>outside %1 to %2</source>
        <translation>hors de la plage %1 à %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="611"/>
        <source>no catch ID</source>
        <translation>aucun identifiant de prise</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="658"/>
        <source>it holds no rows</source>
        <translation>il ne contient aucune ligne</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="741"/>
        <source>empty row</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="746"/>
        <source>%1 cells where the header names %2</source>
        <translation>%1 cellules alors que l&apos;en-tête en nomme %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="754"/>
        <source>already in the log</source>
        <translation>déjà dans le carnet</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="761"/>
        <source>the catch ID or record number is in the file twice</source>
        <translation>l&apos;identifiant de prise ou le numéro de fiche figure deux fois dans le fichier</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="860"/>
        <source>Import of %1</source>
        <translation>Import de %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="861"/>
        <source>Added: %1</source>
        <translation>Ajoutées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="862"/>
        <source>To add: %1 (nothing stored)</source>
        <translation>À ajouter&#xa0;: %1 (rien n&apos;est enregistré)</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="863"/>
        <source>Skipped: %1</source>
        <translation>Ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="864"/>
        <source>Rejected: %1</source>
        <translation>Rejetées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="866"/>
        <source>Values kept in the notes: %1</source>
        <translation>Valeurs conservées dans les notes&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="870"/>
        <source>Row %1 added: %2</source>
        <translation>Ligne %1 ajoutée&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="871"/>
        <source>Row %1 skipped: %2</source>
        <translation>Ligne %1 ignorée&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../exchange/CatchImport.cpp" line="872"/>
        <source>Row %1 rejected: %2</source>
        <translation>Ligne %1 rejetée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CatchListModel</name>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="99"/>
        <source>Weight (kg)</source>
        <translation>Poids (kg)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="101"/>
        <source>OS Temp (°C)</source>
        <translation>Temp. ext. (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="103"/>
        <source>Water Temp (°C)</source>
        <translation>Temp. eau (°C)</translation>
    </message>
    <message>
        <location filename="../app/catchlist/CatchListModel.cpp" line="105"/>
        <source>Depth (m)</source>
        <translation>Profondeur (m)</translation>
    </message>
</context>
<context>
    <name>CatchPanel</name>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="240"/>
        <source> Wind Direction</source>
        <translation> Vent</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="151"/>
        <source> Water Type</source>
        <translation> Type d&apos;eau</translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation type="vanished">Eau douce</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="vanished">Eau salée</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="170"/>
        <source> Lake or waterway where this catch was recorded </source>
        <translation> Lac ou cours d&apos;eau où cette prise a été faite </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Location</source>
        <translation> Lieu</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="173"/>
        <source> Lake - River - Creek - Bayou - Pond - Ocean</source>
        <translation> Lac - Rivière - Ruisseau - Bayou - Étang - Océan</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="177"/>
        <source> Select date from the drop-down calendar </source>
        <translation> Choisissez la date dans le calendrier déroulant </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="178"/>
        <source> Catch Date</source>
        <translation> Date de prise</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="125"/>
        <location filename="../app/catch/CatchPanel.cpp" line="191"/>
        <source> Catch Type</source>
        <translation> Type de prise</translation>
    </message>
    <message>
        <source>Single Fish</source>
        <translation type="vanished">Poisson unique</translation>
    </message>
    <message>
        <source>Multiple Fish</source>
        <translation type="vanished">Plusieurs poissons</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="202"/>
        <source> Weight</source>
        <translation> Poids</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="203"/>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="204"/>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="214"/>
        <source> Scroll list to select species </source>
        <translation> Faites défiler la liste pour choisir l&apos;espèce </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="215"/>
        <source> Fish Species</source>
        <translation> Espèce</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="219"/>
        <source> Morning - Noon - Afternoot - Evening or time (AM/PM) </source>
        <translation> Matin - Midi - Après-midi - Soir ou heure </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="220"/>
        <source> Time Of Day</source>
        <translation> Moment</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="223"/>
        <source> Rod Used</source>
        <translation> Canne</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="226"/>
        <source> Reel Used</source>
        <translation> Moulinet</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="229"/>
        <source> Bait Used</source>
        <translation> Appât</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="232"/>
        <source> Name of charter boat </source>
        <translation> Nom du bateau charter </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="233"/>
        <source> Charter Boat</source>
        <translation> Bateau</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="237"/>
        <source> Weather</source>
        <translation> Météo</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="244"/>
        <source> Outside temperature</source>
        <translation> Température extérieure</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="245"/>
        <source> OS Temp</source>
        <translation> Temp. ext.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="252"/>
        <source> Water temperature at which the catch was made </source>
        <translation> Température de l&apos;eau au moment de la prise </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="253"/>
        <source> Depth (in feet) at which the catch was made </source>
        <translation> Profondeur (en pieds) à laquelle la prise a été faite </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="254"/>
        <source> Water Temp</source>
        <translation> Temp. eau</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="255"/>
        <source> Water Depth</source>
        <translation> Profondeur</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="277"/>
        <source> Number of fish caught </source>
        <translation> Nombre de poissons pris </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="126"/>
        <location filename="../app/catch/CatchPanel.cpp" line="278"/>
        <source> Qty Caught</source>
        <translation> Qté prise</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="283"/>
        <source> 250 characters max! </source>
        <translation> 250 caractères au maximum&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="284"/>
        <source> Notes</source>
        <translation> Notes</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="19"/>
        <source>OS Temp</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Temp</source>
        <translation>Temp. eau</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="20"/>
        <source>Water Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="60"/>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanelMeasures.cpp" line="198"/>
        <source>%1 cannot be stored: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CatchRules</name>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="66"/>
        <source>Select Freshwater or Saltwater! </source>
        <translation>Choisissez eau douce ou eau salée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="70"/>
        <source>Enter the location (lake, waterway, etc.) of this catch! </source>
        <translation>Saisissez le lieu (lac, cours d&apos;eau, etc.) de cette prise&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="71"/>
        <source>Enter location (lake, waterway, etc.) of this catch! </source>
        <translation>Indiquez le lieu (lac, cours d&apos;eau, etc.) de cette prise&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="76"/>
        <source>Select Single Fish or Multiple Fish Catch! </source>
        <translation>Choisissez Poisson unique ou Plusieurs poissons&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="78"/>
        <source>Catch Date is later than current date! </source>
        <translation>La date de prise est postérieure à la date du jour&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="81"/>
        <source>Select a Fish Species! </source>
        <translation>Choisissez une espèce de poisson&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="84"/>
        <source>Enter Weight of this fish! </source>
        <translation>Saisissez le poids de ce poisson&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="87"/>
        <source>Enter Time of Day this fish was caught! </source>
        <translation>Indiquez le moment de la journée où ce poisson a été pris&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="90"/>
        <source>Select Weather condition! </source>
        <translation>Choisissez les conditions météo&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/CatchRules.cpp" line="93"/>
        <source>Enter number of fish caught! </source>
        <translation>Saisissez le nombre de poissons pris&#xa0;! </translation>
    </message>
</context>
<context>
    <name>CatchSearch</name>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="139"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released, longest %7</source>
        <translation>%1 prises sur %2, %3 poissons, poids total %4, le plus lourd %5, %6 remis à l&apos;eau, le plus long %7</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="148"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, %6 released</source>
        <translation>%1 prises sur %2, %3 poissons, poids total %4, le plus lourd %5, %6 remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="156"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5, longest %6</source>
        <translation>%1 prises sur %2, %3 poissons, poids total %4, le plus lourd %5, le plus long %6</translation>
    </message>
    <message>
        <location filename="../app/find/CatchSearch.cpp" line="162"/>
        <source>%1 of %2 catches, %3 fish, total weight %4, heaviest %5</source>
        <translation>%1 prises sur %2, %3 poissons, poids total %4, le plus lourd %5</translation>
    </message>
</context>
<context>
    <name>CatchVocabularies</name>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="24"/>
        <source>Amberjack</source>
        <translation>Sériole couronnée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="25"/>
        <source>Barracuda</source>
        <translation>Barracuda</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="26"/>
        <source>Bass - Largemouth</source>
        <translation>Black-bass - Grande bouche</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="27"/>
        <source>Bass - Redeye</source>
        <translation>Black-bass - Yeux rouges</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="28"/>
        <source>Bass - Shoal</source>
        <translation>Black-bass - Shoal</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="29"/>
        <source>Bass - Smallmouth</source>
        <translation>Black-bass - Petite bouche</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="30"/>
        <source>Bass - Suwannee</source>
        <translation>Black-bass - Suwannee</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="31"/>
        <source>Bluegill</source>
        <translation>Crapet arlequin</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="32"/>
        <source>Bonito</source>
        <translation>Bonite</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="33"/>
        <source>Bowfin</source>
        <translation>Poisson-castor</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="34"/>
        <source>Bream</source>
        <translation>Brème</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="35"/>
        <source>Buffalo</source>
        <translation>Buffalo</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="36"/>
        <source>Carp - Common</source>
        <translation>Carpe - Commune</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="37"/>
        <source>Catfish - Blue</source>
        <translation>Poisson-chat - Bleu</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="38"/>
        <source>Catfish - Brown Bullhead</source>
        <translation>Poisson-chat - Barbotte brune</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="39"/>
        <source>Catfish - Channel</source>
        <translation>Poisson-chat - Barbue de rivière</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="40"/>
        <source>Catfish - Flathead</source>
        <translation>Poisson-chat - Tête plate</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="41"/>
        <source>Catfish - Spoonbill</source>
        <translation>Poisson-chat - Spatulaire</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="42"/>
        <source>Catfish - White</source>
        <translation>Poisson-chat - Blanc</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="43"/>
        <source>Catfish - Yellow Bullhead</source>
        <translation>Poisson-chat - Barbotte jaune</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="44"/>
        <source>Cobia</source>
        <translation>Cobia</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="45"/>
        <source>Cod</source>
        <translation>Morue</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="46"/>
        <source>Croaker</source>
        <translation>Tambour</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="47"/>
        <source>Drum - Freshwater</source>
        <translation>Tambour - Eau douce</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="48"/>
        <source>Flounder</source>
        <translation>Flet</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="49"/>
        <source>Gar - Alligator</source>
        <translation>Lépisosté - Alligator</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="50"/>
        <source>Gar - Florida</source>
        <translation>Lépisosté - Floride</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="51"/>
        <source>Gar - Longnose</source>
        <translation>Lépisosté - Osseux</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="52"/>
        <source>Gar - Spotted</source>
        <translation>Lépisosté - Tacheté</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="53"/>
        <source>Grayling - Arctic</source>
        <translation>Ombre - Arctique</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="54"/>
        <source>Grouper</source>
        <translation>Mérou</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="55"/>
        <source>Grouper - Yellowfin</source>
        <translation>Mérou - Nageoires jaunes</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="56"/>
        <source>Halibut</source>
        <translation>Flétan</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="57"/>
        <source>Mackerel</source>
        <translation>Maquereau</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="58"/>
        <source>Mackerel - Spanish</source>
        <translation>Maquereau - Thazard</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="59"/>
        <source>Marlin - Blue</source>
        <translation>Marlin - Bleu</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="60"/>
        <source>Marlin - Striped</source>
        <translation>Marlin - Rayé</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="61"/>
        <source>Muskie</source>
        <translation>Maskinongé</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="62"/>
        <source>Ocean Perch</source>
        <translation>Sébaste</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="63"/>
        <source>Paddlefish</source>
        <translation>Spatulaire</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="64"/>
        <source>Panfish - Bluegill</source>
        <translation>Crapet - Arlequin</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="65"/>
        <source>Panfish - Crappie</source>
        <translation>Crapet - Marigane</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="66"/>
        <source>Panfish - Goggle Eye</source>
        <translation>Crapet - Sac-à-lait</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="67"/>
        <source>Panfish - Redbreast</source>
        <translation>Crapet - Rouge</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="68"/>
        <source>Panfish - Redear</source>
        <translation>Crapet - Oreille rouge</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="69"/>
        <source>Panfish - Rock Bass</source>
        <translation>Crapet - De roche</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="70"/>
        <source>Perch</source>
        <translation>Perche</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="71"/>
        <source>Pickerel - Chain</source>
        <translation>Brochet - Maillé</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="72"/>
        <source>Pickerel - Redfin</source>
        <translation>Brochet - D&apos;Amérique</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="73"/>
        <source>Pike - Northern</source>
        <translation>Brochet</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="74"/>
        <source>Pompano</source>
        <translation>Pompaneau</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="75"/>
        <source>Sailfish</source>
        <translation>Voilier</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="76"/>
        <source>Salmon - Atlantic</source>
        <translation>Saumon - Atlantique</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="77"/>
        <source>Salmon - Chinook</source>
        <translation>Saumon - Chinook</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="78"/>
        <source>Salmon - Chum</source>
        <translation>Saumon - Kéta</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="79"/>
        <source>Salmon - Coho</source>
        <translation>Saumon - Coho</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="80"/>
        <source>Salmon - Sockeye</source>
        <translation>Saumon - Rouge</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="81"/>
        <source>Sauger</source>
        <translation>Doré noir</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="82"/>
        <source>Saugeye</source>
        <translation>Doré hybride</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="83"/>
        <source>Seatrout - Spotted</source>
        <translation>Truite de mer - Tachetée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="84"/>
        <source>Sheepshead</source>
        <translation>Sar tête-de-mouton</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="85"/>
        <source>Skipjack</source>
        <translation>Alose - Skipjack</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="86"/>
        <source>Snapper - Gray</source>
        <translation>Vivaneau - Gris</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="87"/>
        <source>Snapper - Red</source>
        <translation>Vivaneau - Rouge</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="88"/>
        <source>Striper - Striped Bass</source>
        <translation>Bar - Rayé</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="89"/>
        <source>Striper - Sunshine Bass</source>
        <translation>Bar - Hybride (sunshine)</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="90"/>
        <source>Striper - White Bass</source>
        <translation>Bar - Blanc</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="91"/>
        <source>Sturgeon - Atlantic</source>
        <translation>Esturgeon - Atlantique</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="92"/>
        <source>Sturgeon - Green</source>
        <translation>Esturgeon - Vert</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="93"/>
        <source>Sturgeon - Gulf</source>
        <translation>Esturgeon - Golfe</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="94"/>
        <source>Sturgeon - Lake</source>
        <translation>Esturgeon - Jaune</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="95"/>
        <source>Sturgeon - Shortnose</source>
        <translation>Esturgeon - À museau court</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="96"/>
        <source>Sunfish</source>
        <translation>Perche-soleil</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="97"/>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="98"/>
        <source>Tarpon</source>
        <translation>Tarpon</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="99"/>
        <source>Trout - Apache</source>
        <translation>Truite - Apache</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="100"/>
        <source>Trout - Arctic Char</source>
        <translation>Truite - Omble chevalier</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="101"/>
        <source>Trout - Aurora</source>
        <translation>Truite - Aurora</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="102"/>
        <source>Trout - Brook</source>
        <translation>Truite - Omble de fontaine</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="103"/>
        <source>Trout - Brown</source>
        <translation>Truite - Fario</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="104"/>
        <source>Trout - Bull</source>
        <translation>Truite - Omble à tête plate</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="105"/>
        <source>Trout - Cut Throat</source>
        <translation>Truite - Fardée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="106"/>
        <source>Trout - Dolly Varden</source>
        <translation>Truite - Dolly Varden</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="107"/>
        <source>Trout - Gila</source>
        <translation>Truite - Gila</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="108"/>
        <source>Trout - Golden</source>
        <translation>Truite - Dorée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="109"/>
        <source>Trout - Lake</source>
        <translation>Truite - Touladi</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="110"/>
        <source>Trout - Rainbow</source>
        <translation>Truite - Arc-en-ciel</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="111"/>
        <source>Trout - Speckled</source>
        <translation>Truite - Mouchetée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="112"/>
        <source>Trout - Steelhead</source>
        <translation>Truite - Steelhead</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="113"/>
        <source>Trout - Tiger</source>
        <translation>Truite - Tigre</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="114"/>
        <source>Tuna - Bigeye</source>
        <translation>Thon - Obèse</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="115"/>
        <source>Tuna - Skipjack</source>
        <translation>Thon - Listao</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="116"/>
        <source>Tuna - Yellowfin</source>
        <translation>Thon - Albacore</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="117"/>
        <source>Walleye</source>
        <translation>Doré jaune</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="118"/>
        <source>Yellowtail</source>
        <translation>Sériole chicard</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="119"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="127"/>
        <source>Clear - Cold</source>
        <translation>Dégagé - Froid</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="128"/>
        <source>Clear - Cool</source>
        <translation>Dégagé - Frais</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="129"/>
        <source>Clear - Hot</source>
        <translation>Dégagé - Très chaud</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="130"/>
        <source>Clear - Warm</source>
        <translation>Dégagé - Chaud</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="131"/>
        <source>Clear - Mild</source>
        <translation>Dégagé - Doux</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="132"/>
        <source>Clear - Humid</source>
        <translation>Dégagé - Humide</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="133"/>
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="134"/>
        <source>Rain - Heavy</source>
        <translation>Pluie - Forte</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="135"/>
        <source>Rain - Light</source>
        <translation>Pluie - Faible</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="136"/>
        <source>Rain - Medium</source>
        <translation>Pluie - Modérée</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="137"/>
        <source>Stormy - Cold</source>
        <translation>Orageux - Froid</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="138"/>
        <source>Stormy - Hot</source>
        <translation>Orageux - Chaud</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="139"/>
        <source>Other - See Notes</source>
        <translation>Autre - Voir les notes</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="147"/>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="148"/>
        <source>Northeast</source>
        <translation>Nord-est</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="149"/>
        <source>Northwest</source>
        <translation>Nord-ouest</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="150"/>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="151"/>
        <source>Southeast</source>
        <translation>Sud-est</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="152"/>
        <source>Southwest</source>
        <translation>Sud-ouest</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="153"/>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <location filename="../common/CatchVocabularies.cpp" line="154"/>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="159"/>
        <location filename="../app/stats/frmStats.cpp" line="243"/>
        <location filename="../app/stats/StatsCharts.cpp" line="245"/>
        <source>Freshwater</source>
        <translation>Eau douce</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="160"/>
        <location filename="../app/stats/frmStats.cpp" line="244"/>
        <location filename="../app/stats/StatsCharts.cpp" line="246"/>
        <source>Saltwater</source>
        <translation>Eau salée</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="193"/>
        <source>Single Fish</source>
        <translation>Poisson unique</translation>
    </message>
    <message>
        <location filename="../app/catch/CatchPanel.cpp" line="194"/>
        <source>Multiple Fish</source>
        <translation>Plusieurs poissons</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/BackupCommand.cpp" line="16"/>
        <source>The backup was NOT made: %1</source>
        <translation>La sauvegarde n&apos;a PAS été faite&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/CleanCommand.cpp" line="18"/>
        <source>The sound copy was NOT made: %1</source>
        <translation>La copie saine n&apos;a PAS été faite&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="51"/>
        <location filename="../cli/CommandLine.cpp" line="55"/>
        <location filename="../cli/PhotosCommand.cpp" line="161"/>
        <source>Usage: creelix-cli %1</source>
        <translation>Utilisation&#xa0;: creelix-cli %1</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="76"/>
        <source>The program&apos;s folder cannot be found, so neither can its database.</source>
        <translation>Le dossier du programme est introuvable, et sa base de données l&apos;est donc aussi.</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="92"/>
        <source>%1 could not be brought up to this version of Creelix: %2</source>
        <translation>%1 n&apos;a pas pu être mis à niveau pour cette version de Creelix&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="97"/>
        <source>%1 was brought up to this version of Creelix; as it was, it is kept in %2</source>
        <translation>%1 a été mis à niveau pour cette version de Creelix&#xa0;; tel qu&apos;il était, il est conservé dans %2</translation>
    </message>
    <message>
        <location filename="../cli/ExportCommand.cpp" line="31"/>
        <source>The catches were NOT exported: %1: %2</source>
        <translation>Les prises n&apos;ont PAS été exportées&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="26"/>
        <source>--map %1: the field must be one of %2</source>
        <translation>--map %1&#xa0;: le champ doit être l&apos;un des suivants&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="35"/>
        <source>--map %1: the file has no column %2</source>
        <translation>--map %1&#xa0;: le fichier n&apos;a pas de colonne %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="51"/>
        <source>--%1 must be %2.</source>
        <translation>--%1 doit être %2.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="80"/>
        <source>--day-first and --month-first cannot both be given.</source>
        <translation>--day-first et --month-first ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="94"/>
        <location filename="../cli/PhotosCommand.cpp" line="45"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="108"/>
        <source>Some dates, such as %1, read either day first or month first: say which with --day-first or --month-first.</source>
        <translation>Certaines dates, comme %1, se lisent jour d&apos;abord ou mois d&apos;abord&#xa0;: précisez-le avec --day-first ou --month-first.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="119"/>
        <source>The catches in %1 could not be read.</source>
        <translation>Les prises de %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="128"/>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="83"/>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="64"/>
        <source>Some photos were not stored: %1</source>
        <translation>Certaines photos n&apos;ont pas été enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="107"/>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="116"/>
        <source>The photos in %1 could not be read.</source>
        <translation>Les photos de %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="134"/>
        <source>its picture could not be read with its position</source>
        <translation>son image n&apos;a pas pu être lue avec sa position</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="135"/>
        <source>its picture could not be read</source>
        <translation>son image n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="142"/>
        <source>%1 was NOT exported: %2</source>
        <translation>%1 n&apos;a PAS été exporté&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="145"/>
        <source>%1 is there already; it was not overwritten.</source>
        <translation>%1 existe déjà&#xa0;; il n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="18"/>
        <source>The backup was NOT restored: %1: %2</source>
        <translation>La sauvegarde n&apos;a PAS été restaurée&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="23"/>
        <source>The backup was NOT restored: %1</source>
        <translation>La sauvegarde n&apos;a PAS été restaurée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CsvReading</name>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="141"/>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="153"/>
        <source>row %1 has a quote inside a cell that is not quoted, or text after a closing quote</source>
        <translation>la ligne %1 contient un guillemet dans une cellule sans guillemets, ou du texte après un guillemet fermant</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="162"/>
        <source>a quoted cell is never closed</source>
        <translation>une cellule entre guillemets n&apos;est jamais fermée</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="247"/>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 avec indicateur d&apos;ordre des octets</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="251"/>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (petit-boutiste)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="253"/>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (gros-boutiste)</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="262"/>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="264"/>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location filename="../exchange/CsvReading.cpp" line="266"/>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
</context>
<context>
    <name>DetailColumns</name>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="19"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../app/find/DetailColumns.cpp" line="21"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Remis à l&apos;eau</translation>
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
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>DetailFilters</name>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="37"/>
        <source>Length at least</source>
        <translation>Longueur minimale</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="51"/>
        <source>Within, kilometres</source>
        <translation>Dans un rayon de, kilomètres</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="57"/>
        <source>Within, of the spot</source>
        <translation>Dans un rayon de, autour du lieu</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="63"/>
        <source>km of</source>
        <extracomment>between the kilometres and the spot: &quot;Within [5] km of [Mill Pond]&quot;</extracomment>
        <translation>km autour de</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="67"/>
        <source>Released only</source>
        <translation>Remis à l&apos;eau seulement</translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="101"/>
        <source>(any)</source>
        <translation>(indifférent)</translation>
    </message>
</context>
<context>
    <name>DetailTables</name>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <source>Longest fish</source>
        <translation>Plus long poisson</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="14"/>
        <source>Date</source>
        <comment>a column: the day of the catch</comment>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="15"/>
        <location filename="../app/stats/DetailTables.cpp" line="50"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="16"/>
        <source>Bait</source>
        <translation>Appât</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="28"/>
        <source>Fish released</source>
        <translation>Poissons remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="29"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="30"/>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Fish</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="31"/>
        <source>Released</source>
        <comment>a column: the fish that went back</comment>
        <translation>Remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="32"/>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="38"/>
        <source>No date</source>
        <translation>Sans date</translation>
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
        <translation>Coins de pêche</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="51"/>
        <source>Catches</source>
        <translation>Prises</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="52"/>
        <source>Best bait</source>
        <translation>Meilleur appât</translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="53"/>
        <source>Best month</source>
        <translation>Meilleur mois</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../common/FileAccess.cpp" line="40"/>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="42"/>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 est un tube, pas un fichier</translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="44"/>
        <source>%1 is a device, not a file</source>
        <translation>%1 est un périphérique, pas un fichier</translation>
    </message>
</context>
<context>
    <name>Fishbait</name>
    <message>
        <location filename="../fish/Fishbait.cpp" line="146"/>
        <source>The database cannot be found!  If the database has been <byte value="xd"/>
moved it must be relocated back to the original folder! </source>
        <translation>La base de données est introuvable&#xa0;!  Si la base de données a été <byte value="xd"/>
déplacée, elle doit être remise dans son dossier d&apos;origine&#xa0;! </translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="228"/>
        <source>ERROR # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the Dynamic Link Library<byte value="xd"/>
Function: %3</source>
        <translation>ERREUR # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
Dans la bibliothèque de liens dynamiques<byte value="xd"/>
Fonction&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="339"/>
        <source>Delete this Catch Record?<byte value="xd"/>
<byte value="xd"/>
Once deleted it can&apos;t be recovered!</source>
        <translation>Supprimer cette fiche de prise&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Une fois supprimée, elle ne pourra pas être récupérée&#xa0;!</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="341"/>
        <source>** WARNING **</source>
        <translation>** AVERTISSEMENT **</translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="372"/>
        <source>Catches were saved while the import was being prepared.</source>
        <translation>Des prises ont été enregistrées pendant la préparation de l&apos;import.</translation>
    </message>
</context>
<context>
    <name>FolderPlacement</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="158"/>
        <source>it is not a folder that can be read</source>
        <translation>ce n&apos;est pas un dossier lisible</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="186"/>
        <source>the catches and their photos cannot be read</source>
        <translation>les prises et leurs photos sont illisibles</translation>
    </message>
</context>
<context>
    <name>FoundCatchesModel</name>
    <message>
        <location filename="../app/find/FoundCatchesModel.cpp" line="237"/>
        <source>Spot of %1</source>
        <translation>Position du lieu %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="44"/>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="48"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="50"/>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <location filename="../app/shell/HelpWindow.cpp" line="52"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
</context>
<context>
    <name>ImportColumns</name>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="23"/>
        <source>(ignore)</source>
        <extracomment>What a column of the file is read as: not at all</extracomment>
        <translation>(ignorer)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="25"/>
        <source>(add to notes)</source>
        <extracomment>What a column of the file is read as: a value kept in the catch&apos;s notes</extracomment>
        <translation>(ajouter aux notes)</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="26"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="27"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="29"/>
        <source>Released</source>
        <extracomment>How many fish were let go</extracomment>
        <translation>Remis à l&apos;eau</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="31"/>
        <source>Kept</source>
        <extracomment>How many fish were kept</extracomment>
        <translation>Gardés</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="32"/>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <location filename="../exchange/ImportColumns.cpp" line="33"/>
        <source>Longitude</source>
        <translation>Longitude</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="21"/>
        <source>Skip</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="24"/>
        <source>REJECTED</source>
        <extracomment>What the import does with a row of the file</extracomment>
        <translation>REJETÉE</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="34"/>
        <source>Weight (kg)</source>
        <translation>Poids (kg)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="38"/>
        <source>OSTemp (°C)</source>
        <translation>Temp. ext. (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="40"/>
        <source>WaterTemp (°C)</source>
        <translation>Temp. eau (°C)</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="42"/>
        <source>Depth (m)</source>
        <translation>Profondeur (m)</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../app/exchange/ImportPlanModel.cpp" line="178"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
</context>
<context>
    <name>MapLink</name>
    <message>
        <location filename="../app/kit/MapLink.cpp" line="13"/>
        <source>No web browser could be started. The map is at %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. La carte se trouve à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="49"/>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="51"/>
        <source>Waxing Crescent</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="53"/>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="55"/>
        <source>Waxing Gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="57"/>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="59"/>
        <source>Waning Gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="61"/>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <location filename="../app/stats/MoonPhase.cpp" line="63"/>
        <source>Waning Crescent</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="19"/>
        <source>the database cannot be made (%1)</source>
        <translation>la base de données ne peut pas être créée (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="24"/>
        <source>the database cannot be written (%1)</source>
        <translation>la base de données ne peut pas être écrite (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="37"/>
        <source>the database schema does not run (%1)</source>
        <translation>le schéma de la base de données ne s&apos;exécute pas (%1)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="41"/>
        <source>the schema is not the one this version of Creelix understands</source>
        <translation>le schéma n&apos;est pas celui que comprend cette version de Creelix</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="56"/>
        <source>the schema %1 cannot be read (%2)</source>
        <translation>le schéma %1 est illisible (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="60"/>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="67"/>
        <source>a folder cannot be made in %1 (%2)</source>
        <translation>impossible de créer un dossier dans %1 (%2)</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="70"/>
        <source>the folder %1/bait cannot be made</source>
        <translation>le dossier %1/bait ne peut pas être créé</translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="75"/>
        <source>the new folder cannot be moved to its place</source>
        <translation>le nouveau dossier ne peut pas être mis à sa place</translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="14"/>
        <source>Page %v of %m</source>
        <extracomment>%v is the page being made, %m how many there are.</extracomment>
        <translation>Page %v sur %m</translation>
    </message>
</context>
<context>
    <name>PagedOutput</name>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="68"/>
        <source>The PDF could not be written.</source>
        <translation>Le PDF n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="116"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="117"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PhotoReading</name>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="223"/>
        <source>the file changed while the folder was read</source>
        <translation>le fichier a changé pendant la lecture du dossier</translation>
    </message>
    <message>
        <location filename="../photos/FolderPlacement.cpp" line="232"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="52"/>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <location filename="../photos/HeifPicture.cpp" line="112"/>
        <location filename="../photos/PhotoBytes.cpp" line="71"/>
        <location filename="../photos/PhotoBytes.cpp" line="80"/>
        <location filename="../photos/PhotoBytes.cpp" line="197"/>
        <location filename="../photos/PictureLayout.cpp" line="17"/>
        <source>the picture is damaged</source>
        <translation>l&apos;image est endommagée</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="48"/>
        <source>not a picture (JPEG, PNG or HEIC)</source>
        <translation>ce n&apos;est pas une image (JPEG, PNG ou HEIC)</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="208"/>
        <source>not a picture</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <location filename="../photos/PhotoBytes.cpp" line="216"/>
        <source>the picture cannot be stored as JPEG</source>
        <translation>l&apos;image ne peut pas être enregistrée en JPEG</translation>
    </message>
    <message>
        <location filename="../photos/PictureLayout.cpp" line="16"/>
        <source>the file ends before its picture does</source>
        <translation>le fichier se termine avant la fin de son image</translation>
    </message>
</context>
<context>
    <name>PhotoStrip</name>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="63"/>
        <source>Photos: %1</source>
        <translation>Photos&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="68"/>
        <source>Photos, %1</source>
        <translation>Photos, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="69"/>
        <source>Drop or paste photos here; drag one to move it</source>
        <translation>Déposez ou collez des photos ici&#xa0;; faites-en glisser une pour la déplacer</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos...</source>
        <translation>Ajouter des photos...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos, %1</source>
        <translation>Ajouter des photos, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove Photo, %1</source>
        <translation>Retirer la photo, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View Photo, %1</source>
        <translation>Afficher la photo, %1</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="98"/>
        <source>Add Photos</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="99"/>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.heic *.heif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Reading photos...</source>
        <translation>Lecture des photos...</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="182"/>
        <source>These files were not added:</source>
        <translation>Ces fichiers n&apos;ont pas été ajoutés&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="189"/>
        <source>Pasted picture.jpg</source>
        <translation>Image collée.jpg</translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="192"/>
        <source>The picture was not added: %1</source>
        <translation>L&apos;image n&apos;a pas été ajoutée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="14"/>
        <source>This picture cannot be shown: it is damaged.</source>
        <translation>Cette image ne peut pas être affichée&#xa0;: elle est endommagée.</translation>
    </message>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="27"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="28"/>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="29"/>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="30"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="31"/>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="32"/>
        <source>State/Prov</source>
        <translation>État/Prov.</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="33"/>
        <source>Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="34"/>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="45"/>
        <source>Last Name is missing! </source>
        <translation>Le nom est manquant&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="46"/>
        <source>First Name is missing! </source>
        <translation>Le prénom est manquant&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="47"/>
        <source>Address is missing! </source>
        <translation>L&apos;adresse est manquante&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="48"/>
        <source>City Name is missing! </source>
        <translation>Le nom de la ville est manquant&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="49"/>
        <source>State/Prov is incomplete! </source>
        <translation>Le champ État/Prov. est incomplet&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="50"/>
        <source>Postal (ZIP) Code is incomplete! </source>
        <translation>Le code postal est incomplet&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="134"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="135"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Profile Information Saved! </source>
        <translation>Informations du profil enregistrées&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Record Saved Successfully</source>
        <translation>Fiche enregistrée avec succès</translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="172"/>
        <source>Profile Record was NOT Saved! </source>
        <translation>La fiche de profil n&apos;a PAS été enregistrée&#xa0;! </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Longest fish</source>
        <translation type="vanished">Plus long poisson</translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="vanished">Espèce</translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="vanished">Longueur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="vanished">Date</translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="vanished">Lieu</translation>
    </message>
    <message>
        <source>Bait</source>
        <translation type="vanished">Appât</translation>
    </message>
    <message>
        <source>Fish released</source>
        <translation type="vanished">Poissons remis à l&apos;eau</translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="vanished">Année</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="vanished">Poissons</translation>
    </message>
    <message>
        <source>Released</source>
        <translation type="vanished">Remis à l&apos;eau</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="vanished">Taux</translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="vanished">Sans date</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="vanished">%1&#xa0;%</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation type="vanished">Coins de pêche</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation type="vanished">Prises</translation>
    </message>
    <message>
        <source>Best bait</source>
        <translation type="vanished">Meilleur appât</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation type="vanished">Meilleur mois</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="123"/>
        <source>Page</source>
        <extracomment>Printed before the page number at the foot of a report&apos;s page, as in &quot;Page 2 of 7&quot;; its place holds about five letters</extracomment>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="127"/>
        <source>of</source>
        <extracomment>Printed between the page number and the number of pages, as in &quot;Page 2 of 7&quot;; its place holds about three letters</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="178"/>
        <source>Catch Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="181"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="183"/>
        <source>Boat Name</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="185"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="195"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="198"/>
        <source>WaterTemp</source>
        <extracomment>The water&apos;s temperature</extracomment>
        <translation>Temp. eau</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="200"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="390"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="202"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="205"/>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="208"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="210"/>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="211"/>
        <source>Ounces</source>
        <translation>Onces</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="215"/>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="216"/>
        <source>Time Of Day</source>
        <translation>Moment</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="217"/>
        <source>Rod</source>
        <translation>Canne</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="221"/>
        <location filename="../app/reports/ReportDefinitions.cpp" line="224"/>
        <source>OS Temp</source>
        <extracomment>The outside (air) temperature</extracomment>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="226"/>
        <source>Reel</source>
        <translation>Moulinet</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="227"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="228"/>
        <source>Bait</source>
        <translation>Appât</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="229"/>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="231"/>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="235"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="274"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="276"/>
        <source>Taken</source>
        <translation>Date photo</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="332"/>
        <source>Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Relevé des prises</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="334"/>
        <source>  -  Catch Records</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Relevé des prises</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="343"/>
        <source>Saltwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Relevé des prises en eau salée</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="345"/>
        <source>  -  Saltwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Relevé des prises en eau salée</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="352"/>
        <source>Freshwater Catch Record</source>
        <extracomment>The heading of a report&apos;s every page</extracomment>
        <translation>Relevé des prises en eau douce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="354"/>
        <source>  -  Freshwater Catch Record</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Relevé des prises en eau douce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="362"/>
        <source>  -  Catch Records with Photos</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Relevé des prises avec photos</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="367"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="368"/>
        <source>Released</source>
        <translation>Relâchés</translation>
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
        <translation>Relevé des prises par espèce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDefinitions.cpp" line="381"/>
        <source>  -  Catch By Species</source>
        <extracomment>Follows the program&apos;s name in the report window&apos;s title bar</extracomment>
        <translation>  -  Prises par espèce</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="26"/>
        <source>yes</source>
        <extracomment>Printed beside &quot;Released&quot; on a report for a fish that was let go</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportDetails.cpp" line="29"/>
        <source>%1 of %2</source>
        <extracomment>Fish released of fish caught, printed beside &quot;Released&quot; on a report: &quot;3 of 5&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="39"/>
        <location filename="../app/reports/ReportActions.cpp" line="45"/>
        <location filename="../app/reports/ReportActions.cpp" line="47"/>
        <source>No Catch records were found! </source>
        <translation>Aucune fiche de prise n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="41"/>
        <source>No Freshwater Catch records were found! </source>
        <translation>Aucune fiche de prise en eau douce n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="43"/>
        <source>No Saltwater Catch records were found! </source>
        <translation>Aucune fiche de prise en eau salée n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="103"/>
        <source>Print the catches&apos; positions in this report?</source>
        <translation>Imprimer les positions des prises dans ce rapport&#xa0;?</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportActions.cpp" line="208"/>
        <source> - Found Catches</source>
        <extracomment>Follows the program&apos;s name in the title bar of a report of the catches Find Catches found</extracomment>
        <translation> - Prises trouvées</translation>
    </message>
</context>
<context>
    <name>ReportPageView</name>
    <message>
        <location filename="../app/reports/ReportPageView.cpp" line="46"/>
        <source>Report page</source>
        <translation>Page du rapport</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="59"/>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="60"/>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="61"/>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="62"/>
        <source>Last Page</source>
        <translation>Dernière page</translation>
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
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="80"/>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="138"/>
        <source>Page %1 of %2</source>
        <extracomment>%1 is the page shown, %2 the number of pages</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="190"/>
        <source>Saving the report as a PDF file...</source>
        <translation>Enregistrement du rapport en PDF...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="197"/>
        <source>The report was NOT saved as a PDF file! 

%1
%2</source>
        <translation>Le rapport n&apos;a PAS été enregistré en PDF&#xa0;! 

%1
%2</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="207"/>
        <source>Printing the report...</source>
        <translation>Impression du rapport...</translation>
    </message>
    <message>
        <location filename="../app/reports/ReportPreview.cpp" line="214"/>
        <source>The report was NOT printed! 

%1</source>
        <translation>Le rapport n&apos;a PAS été imprimé&#xa0;! 

%1</translation>
    </message>
</context>
<context>
    <name>SoundCopy</name>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="91"/>
        <source>%1 is there already; name a new file</source>
        <translation>%1 existe déjà&#xa0;; nommez un nouveau fichier</translation>
    </message>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="97"/>
        <source>the log cannot be opened (%1)</source>
        <translation>le carnet ne peut pas être ouvert (%1)</translation>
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
        <translation>ERREUR #%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
Dans le module de code ModMain<byte value="xd"/>
Procédure&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="141"/>
        <source>%1 is already running on this computer! </source>
        <translation>%1 est déjà en cours d&apos;exécution sur cet ordinateur&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="152"/>
        <source>Your catch log could not be made in<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>Votre carnet de prises n&apos;a pas pu être créé dans<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix va maintenant se fermer.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="160"/>
        <source>Database Not Found.<byte value="xd"/>
<byte value="xd"/>
The database must reside in the folder where it was originally installed.</source>
        <translation>Base de données introuvable.<byte value="xd"/>
<byte value="xd"/>
La base de données doit se trouver dans le dossier où elle a été installée à l&apos;origine.</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="163"/>
        <source> ERROR - DATABASE NOT FOUND</source>
        <translation> ERREUR - BASE DE DONNÉES INTROUVABLE</translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="179"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
could not be brought up to this version of Creelix: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>La base de données des prises<byte value="xd"/>
%1<byte value="xd"/>
n&apos;a pas pu être mise à niveau pour cette version de Creelix&#xa0;: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix va maintenant se fermer.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="14"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
cannot be used: %2.</source>
        <translation>La base de données des prises<byte value="xd"/>
%1<byte value="xd"/>
est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="18"/>
        <source>The file has been left as it is. Creelix will now close.</source>
        <translation>Le fichier a été laissé tel quel. Creelix va maintenant se fermer.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="27"/>
        <source>The newest backup, %1, holds %2 catches.<byte value="xd"/>
<byte value="xd"/>
Restore it now? The file as it is will be kept in the backups folder.</source>
        <translation>La sauvegarde la plus récente, %1, contient %2 prises.<byte value="xd"/>
<byte value="xd"/>
La restaurer maintenant&#xa0;? Le fichier tel qu&apos;il est sera conservé dans le dossier des sauvegardes.</translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="40"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation>Le carnet de prises n&apos;a PAS été restauré&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix va maintenant se fermer.</translation>
    </message>
</context>
<context>
    <name>StatsCharts</name>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="51"/>
        <source>%1: 1 catch, %2 fish</source>
        <translation>%1&#xa0;: 1 prise, %2 poisson(s)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="53"/>
        <source>%1: %2 catches, %3 fish</source>
        <translation>%1&#xa0;: %2 prises, %3 poissons</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="61"/>
        <source>%1: %2 fish in 1 catch</source>
        <translation>%1&#xa0;: %2 poisson(s) en 1 prise</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="63"/>
        <source>%1: %2 fish in %3 catches</source>
        <translation>%1&#xa0;: %2 poissons en %3 prises</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="75"/>
        <source>1 catch without a date</source>
        <translation>1 prise sans date</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="76"/>
        <source>%1 catches without a date</source>
        <translation>%1 prises sans date</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="78"/>
        <source>1 catch without a clock time</source>
        <translation>1 prise sans heure</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="79"/>
        <source>%1 catches without a clock time</source>
        <translation>%1 prises sans heure</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="81"/>
        <source>1 catch without a direction</source>
        <translation>1 prise sans direction</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="82"/>
        <source>%1 catches without a direction</source>
        <translation>%1 prises sans direction</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="86"/>
        <source>1 catch without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>1 prise sans température</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="88"/>
        <source>%1 catches without one</source>
        <extracomment>under the chart of water temperatures: without a water temperature</extracomment>
        <translation>%1 prises sans température</translation>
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
        <translation>Type d&apos;eau non indiqué</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="259"/>
        <source>%1: %2 catches, %3 fish (%4 freshwater, %5 saltwater)</source>
        <translation>%1&#xa0;: %2 prises, %3 poissons (%4 en eau douce, %5 en eau salée)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="275"/>
        <source>Month of %1</source>
        <translation>Mois de %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="276"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="278"/>
        <location filename="../app/stats/StatsCharts.cpp" line="286"/>
        <location filename="../app/stats/StatsCharts.cpp" line="308"/>
        <location filename="../app/stats/StatsCharts.cpp" line="318"/>
        <location filename="../app/stats/StatsCharts.cpp" line="363"/>
        <source>Catches (records)</source>
        <translation>Prises (fiches)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="285"/>
        <location filename="../app/stats/StatsCharts.cpp" line="441"/>
        <location filename="../app/stats/StatsCharts.cpp" line="454"/>
        <source>Fish (quantity summed)</source>
        <translation>Poissons (quantités additionnées)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="289"/>
        <location filename="../app/stats/StatsCharts.cpp" line="338"/>
        <location filename="../app/stats/StatsCharts.cpp" line="354"/>
        <source>Not given</source>
        <translation>Non indiqué</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="297"/>
        <location filename="../app/stats/StatsCharts.cpp" line="516"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="299"/>
        <source>Number</source>
        <extracomment>the measure of a chart of fish and catches side by side</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="329"/>
        <source>Hour of the day</source>
        <translation>Heure de la journée</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="341"/>
        <source>Part of the day</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="343"/>
        <source>Part of the day (1 catch with a clock time are by the hour)</source>
        <translation>Moment de la journée (1 prise avec heure figure dans le graphique par heure)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="344"/>
        <source>Part of the day (%1 catches with a clock time are by the hour)</source>
        <translation>Moment de la journée (%1 prises avec heure figurent dans le graphique par heure)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="357"/>
        <location filename="../app/stats/StatsCharts.cpp" line="522"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="372"/>
        <source>Wind direction</source>
        <translation>Direction du vent</translation>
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
        <translation>NE</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="381"/>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="382"/>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="383"/>
        <source>NW</source>
        <translation>NO</translation>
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
        <translation>Température de l&apos;eau, %1</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="464"/>
        <source>Moon phase</source>
        <translation>Phase de lune</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="514"/>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="518"/>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="520"/>
        <source>Part of Day</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="524"/>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="526"/>
        <source>Water Temp</source>
        <translation>Temp. eau</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="528"/>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="560"/>
        <source>Catches per month</source>
        <translation>Prises par mois</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="562"/>
        <source>Top %1 species by number of fish</source>
        <translation>Les %1 premières espèces par nombre de poissons</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="564"/>
        <source>Catches by the hour</source>
        <translation>Prises par heure</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="566"/>
        <source>Catches by part of the day</source>
        <translation>Prises par moment de la journée</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="568"/>
        <source>Catches by weather</source>
        <translation>Prises par météo</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="570"/>
        <source>Catches by wind direction</source>
        <translation>Prises par direction du vent</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="572"/>
        <source>Fish by water temperature</source>
        <translation>Poissons par température de l&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="574"/>
        <source>Catches by moon phase</source>
        <translation>Prises par phase de lune</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="584"/>
        <source>None of these catches has a date.</source>
        <translation>Aucune de ces prises n&apos;a de date.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="586"/>
        <source>None of these catches gives a clock time.</source>
        <translation>Aucune de ces prises n&apos;indique d&apos;heure.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="588"/>
        <source>None of these catches gives a wind direction.</source>
        <translation>Aucune de ces prises n&apos;indique de direction du vent.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="590"/>
        <source>None of these catches gives a water temperature.</source>
        <translation>Aucune de ces prises n&apos;indique de température de l&apos;eau.</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="596"/>
        <source>There are no catches to show.</source>
        <translation>Il n&apos;y a aucune prise à afficher.</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StatsChoice</name>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="12"/>
        <source>All time</source>
        <translation>Depuis le début</translation>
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
        <translation>%1, eau douce et eau salée</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="29"/>
        <source>%1, freshwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, eau douce</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsChoice.cpp" line="32"/>
        <source>%1, saltwater</source>
        <extracomment>%1 is a period: &quot;All time&quot;, &quot;2024&quot;, &quot;3/1/2024 - 5/31/2024&quot;</extracomment>
        <translation>%1, eau salée</translation>
    </message>
</context>
<context>
    <name>StatsPrintout</name>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="180"/>
        <source>Statistics and Personal Bests</source>
        <translation>Statistiques et records personnels</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="190"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="220"/>
        <source>Personal bests (continued)</source>
        <translation>Records personnels (suite)</translation>
    </message>
    <message>
        <location filename="../app/stats/StatsPrintout.cpp" line="221"/>
        <source>Personal bests</source>
        <translation>Records personnels</translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="216"/>
        <source>no such date</source>
        <translation>cette date n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="220"/>
        <source>the time after the date cannot be read</source>
        <translation>l&apos;heure qui suit la date est illisible</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="242"/>
        <location filename="../exchange/ValueRules.cpp" line="253"/>
        <location filename="../exchange/ValueRules.cpp" line="262"/>
        <location filename="../exchange/ValueRules.cpp" line="267"/>
        <location filename="../exchange/ValueRules.cpp" line="271"/>
        <source>not a weight</source>
        <translation>ce n&apos;est pas un poids</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="275"/>
        <source>a weight cannot be below nothing</source>
        <translation>un poids ne peut pas être négatif</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="277"/>
        <source>more than %1 pounds</source>
        <translation>plus de %1 livres</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="296"/>
        <source>not a temperature</source>
        <translation>ce n&apos;est pas une température</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="300"/>
        <source>a temperature out of reach (%1 °F)</source>
        <translation>une température hors limites (%1 °F)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="315"/>
        <source>not a depth</source>
        <translation>ce n&apos;est pas une profondeur</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="319"/>
        <source>a depth out of reach (%1 feet)</source>
        <translation>une profondeur hors limites (%1 pieds)</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="333"/>
        <source>not a length</source>
        <translation>ce n&apos;est pas une longueur</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="391"/>
        <source>not yes, no or a number of fish</source>
        <translation>ni oui, ni non, ni un nombre de poissons</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="400"/>
        <source>not a number</source>
        <translation>ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="407"/>
        <source>%1 does not fit its box</source>
        <translation>%1 ne tient pas dans son champ</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="429"/>
        <source>day and month could be swapped</source>
        <translation>le jour et le mois pourraient être inversés</translation>
    </message>
    <message>
        <location filename="../exchange/ValueRules.cpp" line="458"/>
        <source>not a date</source>
        <translation>ce n&apos;est pas une date</translation>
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
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>frmAddOwner</name>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="25"/>
        <source>User Profile</source>
        <translation>Profil utilisateur</translation>
    </message>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="27"/>
        <source>This only needs to be done on first use</source>
        <translation>À faire uniquement lors de la première utilisation</translation>
    </message>
</context>
<context>
    <name>frmAttachPhotos</name>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="45"/>
        <source>already attached to %1</source>
        <translation>déjà jointe à %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="49"/>
        <source>no date taken</source>
        <translation>pas de date de prise de vue</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>no catch on %1</source>
        <translation>aucune prise le %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="53"/>
        <source>not stored: %1</source>
        <translation>non enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="64"/>
        <source>Attach Photos from Folder</source>
        <translation>Joindre des photos depuis un dossier</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="68"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="69"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="73"/>
        <source>Where each photo goes</source>
        <translation>Où va chaque photo</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Catch</source>
        <translation>Prise</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Taken</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="74"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="82"/>
        <source>&amp;Attach</source>
        <translation>&amp;Joindre</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="88"/>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="104"/>
        <source>Folder of Photos</source>
        <translation>Dossier de photos</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="122"/>
        <source>The folder could not be read: %1</source>
        <translation>Le dossier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="139"/>
        <source>%1 photos to attach, %2 attached already, %3 not placed</source>
        <translation>%1 photos à joindre, %2 déjà jointes, %3 non placées</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Attaching photos...</source>
        <translation>Ajout des photos...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="149"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="167"/>
        <source>%1 photos attached.</source>
        <translation>%1 photos jointes.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="170"/>
        <source>%1 of %2 photos attached. The others are marked in the list.</source>
        <translation>%1 photos sur %2 jointes. Les autres sont signalées dans la liste.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="171"/>
        <source>%1 of %2 photos attached. The others are marked in the list.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 photos sur %2 jointes. Les autres sont signalées dans la liste.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>frmBringBack</name>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="43"/>
        <source>Bring Back Catches</source>
        <translation>Récupérer des prises</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="46"/>
        <source>Catches in the backup made %1 that the catch log lacks, or holds changed. Tick the ones to bring back: each is added to the log, under its own catch ID when no catch holds it, else under a new one. Nothing in the log is changed or removed.</source>
        <translation>Prises de la sauvegarde du %1 qui manquent au carnet de prises, ou qui y sont modifiées. Cochez celles à récupérer&#xa0;: chacune est ajoutée au carnet, sous son propre identifiant de prise si aucune prise ne le porte, sinon sous un nouvel identifiant. Rien n&apos;est modifié ni supprimé dans le carnet.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch Date</source>
        <translation>Date de prise</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>In the Log</source>
        <translation>Dans le carnet</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>changed</source>
        <extracomment>The catch as the log holds it, under &quot;In the Log&quot;: held changed, or not held at all.</extracomment>
        <translation>modifiée</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>missing</source>
        <translation>absente</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="81"/>
        <source>Tick &amp;All</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="83"/>
        <source>&amp;Bring Back</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="85"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="119"/>
        <source>%1 of %2 ticked</source>
        <translation>%1 sur %2 cochées</translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="135"/>
        <source>The Catches were NOT Brought Back! Nothing was stored.<byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Les prises n&apos;ont PAS été récupérées&#xa0;! Rien n&apos;a été enregistré.<byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="139"/>
        <source>Catches Brought Back! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were added to the catch log: %2 </source>
        <translation>Prises récupérées&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 fiches de prise ont été ajoutées au carnet de prises&#xa0;: %2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="153"/>
        <source>This Backup cannot be Read! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>Cette sauvegarde est illisible&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="159"/>
        <source>The catch log holds every catch of the backup made %1, as it is there. </source>
        <translation>Le carnet de prises contient déjà chaque prise de la sauvegarde du %1, telle qu&apos;elle y figure. </translation>
    </message>
</context>
<context>
    <name>frmCatch</name>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="46"/>
        <source> ERROR</source>
        <translation> ERREUR</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="61"/>
        <source>[ Add New Catch ]</source>
        <translation>[ Nouvelle prise ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="63"/>
        <source>[ Update Catch ]</source>
        <translation>[ Modifier la prise ]</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="74"/>
        <location filename="../app/catch/frmCatch.cpp" line="83"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="75"/>
        <source>Clear, Add New Catch</source>
        <translation>Effacer, Nouvelle prise</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="76"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="84"/>
        <source>Clear, Update Catch</source>
        <translation>Effacer, Modifier la prise</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="85"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="86"/>
        <source>&amp;Update</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="94"/>
        <source>Close This Form</source>
        <translation>Fermer ce formulaire</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="122"/>
        <location filename="../app/catch/frmCatch.cpp" line="124"/>
        <source>Add New Catch</source>
        <translation>Nouvelle prise</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="128"/>
        <location filename="../app/catch/frmCatch.cpp" line="130"/>
        <source>Update Catch</source>
        <translation>Modifier la prise</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="200"/>
        <source> Click on a record to select </source>
        <translation> Cliquez sur une fiche pour la sélectionner </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="201"/>
        <source>Catches</source>
        <translation>Prises</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="366"/>
        <source>Catch Record was NOT Saved! </source>
        <translation>La fiche de prise n&apos;a PAS été enregistrée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="372"/>
        <source>New Catch Record Saved! <byte value="xd"/>
<byte value="xd"/>
Do you want to add another Catch record? </source>
        <translation>Nouvelle fiche de prise enregistrée&#xa0;! <byte value="xd"/>
<byte value="xd"/>
Voulez-vous ajouter une autre fiche de prise&#xa0;? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="373"/>
        <source>Record Saved Successfully</source>
        <translation>Fiche enregistrée avec succès</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="389"/>
        <source>Use the moment this photo was taken, %1 %2, for this catch?</source>
        <translation>Utiliser la date et l&apos;heure de cette photo, %1 %2, pour cette prise&#xa0;?</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="434"/>
        <source>Select a record to update! </source>
        <translation>Sélectionnez une fiche à modifier&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="448"/>
        <source>Catch Record was NOT Updated! </source>
        <translation>La fiche de prise n&apos;a PAS été modifiée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="455"/>
        <source>Catch Record Updated! <byte value="xd"/>
<byte value="xd"/>
Do you want to edit another Catch record? </source>
        <translation>Fiche de prise modifiée&#xa0;! <byte value="xd"/>
<byte value="xd"/>
Voulez-vous modifier une autre fiche de prise&#xa0;? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="456"/>
        <source>Record Updated Successfully</source>
        <translation>Fiche modifiée avec succès</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="467"/>
        <source>Select a record to delete! </source>
        <translation>Sélectionnez une fiche à supprimer&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="474"/>
        <source>Catch Record was NOT Deleted! </source>
        <translation>La fiche de prise n&apos;a PAS été supprimée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="481"/>
        <source>Catch Record Deleted! <byte value="xd"/>
<byte value="xd"/>
Do you want to delete another Catch record? </source>
        <translation>Fiche de prise supprimée&#xa0;! <byte value="xd"/>
<byte value="xd"/>
Voulez-vous supprimer une autre fiche de prise&#xa0;? </translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="482"/>
        <source>Record Removed Successfully</source>
        <translation>Fiche supprimée avec succès</translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="498"/>
        <source>Are you sure you want to close this form? </source>
        <translation>Voulez-vous vraiment fermer ce formulaire&#xa0;? </translation>
    </message>
</context>
<context>
    <name>frmEditOwner</name>
    <message>
        <location filename="../app/profile/frmEditOwner.cpp" line="31"/>
        <source>Update User Profile</source>
        <translation>Modifier le profil utilisateur</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <location filename="../app/find/frmFind.cpp" line="57"/>
        <source>(any)</source>
        <translation>(indifférent)</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="162"/>
        <source>Find Catches</source>
        <translation>Rechercher des prises</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="184"/>
        <source> Double-click a catch to open it in the catch window </source>
        <translation> Double-cliquez sur une prise pour l&apos;ouvrir dans la fenêtre des prises </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="185"/>
        <source>Found catches</source>
        <translation>Prises trouvées</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="193"/>
        <source>&amp;Preview...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="195"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="197"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="277"/>
        <source> Clear this filter </source>
        <translation> Effacer ce filtre </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="292"/>
        <source>Clear %1</source>
        <comment>a filter&apos;s clear button; %1 is the filter&apos;s caption</comment>
        <translation>Effacer %1</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="305"/>
        <source>Words to find</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="315"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="319"/>
        <source>Water Type</source>
        <translation>Type d&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="323"/>
        <source>Catch Type</source>
        <translation>Type de prise</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="345"/>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="358"/>
        <source>All</source>
        <extracomment>the dates filter: every date</extracomment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="359"/>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="360"/>
        <source>Last year</source>
        <translation>L&apos;année dernière</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="361"/>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="362"/>
        <source>From - To</source>
        <translation>Du - Au</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="378"/>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="380"/>
        <source>Dates from</source>
        <translation>Dates depuis le</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="381"/>
        <source>Dates to</source>
        <translation>Dates jusqu&apos;au</translation>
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
        <translation>Poids minimal</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="417"/>
        <source>Weight at least, pounds</source>
        <translation>Poids minimal, livres</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="418"/>
        <source>Weight at least, ounces</source>
        <translation>Poids minimal, onces</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="419"/>
        <source>Weight at least, kilograms</source>
        <translation>Poids minimal, kilogrammes</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="422"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="424"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="426"/>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="428"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="433"/>
        <source>Has photos</source>
        <translation>Avec photos</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="441"/>
        <source>Length at least</source>
        <translation>Longueur minimale</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="444"/>
        <source>Within</source>
        <extracomment>a filter: the catches within some kilometres of a spot</extracomment>
        <translation>Dans un rayon de</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="689"/>
        <source>No Catch records were found! </source>
        <translation>Aucune fiche de prise n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="709"/>
        <source>Ticked: %1</source>
        <translation>Cochées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="760"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="763"/>
        <source>Photo of the chosen catch</source>
        <translation>Photo de la prise choisie</translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="764"/>
        <source> Click to see the photo large </source>
        <translation> Cliquez pour voir la photo en grand </translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="842"/>
        <source>No photo</source>
        <translation>Aucune photo</translation>
    </message>
</context>
<context>
    <name>frmFishPic</name>
    <message>
        <location filename="../app/shell/frmFishPic.cpp" line="30"/>
        <source>e&amp;Xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="94"/>
        <source>From the file</source>
        <extracomment>A water or catch type taken from each row&apos;s own column rather than one for the whole file</extracomment>
        <translation>D&apos;après le fichier</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="131"/>
        <source>Import Catches</source>
        <translation>Importer des prises</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="134"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="135"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="147"/>
        <source>The File</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="148"/>
        <source>Choose the CSV file that holds your catches. Check that its first rows look right below; if not, change how the file is read.</source>
        <translation>Choisissez le fichier CSV qui contient vos prises. Vérifiez ci-dessous que ses premières lignes sont correctes&#xa0;; sinon, changez la façon dont le fichier est lu.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="153"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="179"/>
        <source>First row is a &amp;header</source>
        <translation>La première ligne est un en-&amp;tête</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="196"/>
        <source>&amp;File:</source>
        <translation>Fic&amp;hier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="202"/>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Séparateur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="204"/>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="218"/>
        <source>The first rows, as read:</source>
        <translation>Les premières lignes, telles que lues&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="228"/>
        <source>The Columns</source>
        <translation>Les colonnes</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="230"/>
        <source>Choose the catch field each column holds. A column left at (ignore) is not imported; one added to the notes is kept there under its name.</source>
        <extracomment>&quot;(ignore)&quot; is the choice of a column&apos;s catch field that leaves the column out</extracomment>
        <translation>Choisissez le champ de prise que contient chaque colonne. Une colonne laissée sur (ignorer) n&apos;est pas importée&#xa0;; une colonne ajoutée aux notes y est conservée sous son nom.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="239"/>
        <source>&amp;Water type of every catch:</source>
        <translation>Type d&apos;ea&amp;u de toutes les prises&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="241"/>
        <source>Catch t&amp;ype:</source>
        <translation>T&amp;ype de prise&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Sample values</source>
        <translation>Exemples de valeurs</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="252"/>
        <source>Catch field</source>
        <translation>Champ de prise</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="255"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="258"/>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="263"/>
        <location filename="../app/exchange/frmImport.cpp" line="554"/>
        <source>&amp;Day first</source>
        <translation>&amp;Jour d&apos;abord</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="265"/>
        <location filename="../app/exchange/frmImport.cpp" line="558"/>
        <source>&amp;Month first</source>
        <translation>&amp;Mois d&apos;abord</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="290"/>
        <source>The Catches</source>
        <translation>Les prises</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="291"/>
        <source>Every row of the file as it will be stored, with its problems. Nothing is stored until you click Import.</source>
        <translation>Chaque ligne du fichier telle qu&apos;elle sera enregistrée, avec ses problèmes. Rien n&apos;est enregistré tant que vous n&apos;avez pas cliqué sur Importer.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="298"/>
        <source>Catches as they will be stored</source>
        <translation>Prises telles qu&apos;elles seront enregistrées</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="320"/>
        <source>Imported</source>
        <translation>Import terminé</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="321"/>
        <source>The catches were imported. What was added, skipped and rejected:</source>
        <translation>Les prises ont été importées. Ce qui a été ajouté, ignoré et rejeté&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="324"/>
        <source>Import report</source>
        <translation>Rapport d&apos;import</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="327"/>
        <source>&amp;Save Report...</source>
        <translation>Enregistrer le &amp;rapport...</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>Choose a CSV File</source>
        <translation>Choisir un fichier CSV</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="383"/>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="451"/>
        <source>This file cannot be read: %1</source>
        <translation>Ce fichier est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="486"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="552"/>
        <source>Dates such as %1 can be read two ways. Which comes first in this file?</source>
        <translation>Les dates comme %1 peuvent se lire de deux façons. Dans ce fichier, est-ce le jour ou le mois qui vient en premier&#xa0;?</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="556"/>
        <source>&amp;Day first (%1)</source>
        <extracomment>%1 is a date of the file read day first</extracomment>
        <translation>&amp;Jour d&apos;abord (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="560"/>
        <source>&amp;Month first (%1)</source>
        <extracomment>%1 is a date of the file read month first</extracomment>
        <translation>&amp;Mois d&apos;abord (%1)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="589"/>
        <source>To add: %1      To skip: %2      Rejected: %3      Nothing to import.</source>
        <translation>À ajouter&#xa0;: %1      À ignorer&#xa0;: %2      Rejetées&#xa0;: %3      Rien à importer.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="590"/>
        <source>To add: %1      To skip: %2      Rejected: %3</source>
        <translation>À ajouter&#xa0;: %1      À ignorer&#xa0;: %2      Rejetées&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="596"/>
        <source>The catches in your log could not be read! 

Nothing can be imported now.</source>
        <translation>Les prises de votre carnet n&apos;ont pas pu être lues&#xa0;! 

Rien ne peut être importé pour le moment.</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="608"/>
        <source>The catches were NOT imported! Nothing was stored.

%1</source>
        <translation>Les prises n&apos;ont PAS été importées&#xa0;! Rien n&apos;a été enregistré.

%1</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="623"/>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="624"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="626"/>
        <source>Report Saved! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Rapport enregistré&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 </translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="636"/>
        <source>The report was NOT saved! 

%1
%2</source>
        <translation>Le rapport n&apos;a PAS été enregistré&#xa0;! 

%1
%2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="133"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="134"/>
        <source>Add New Catch</source>
        <translation>Nouvelle prise</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="136"/>
        <source>&amp;Find Catches...</source>
        <translation>&amp;Rechercher des prises...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="139"/>
        <source>&amp;Export Catches...</source>
        <translation>E&amp;xporter les prises...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="140"/>
        <source>&amp;Import Catches...</source>
        <translation>&amp;Importer des prises...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="141"/>
        <source>A&amp;ttach Photos from Folder...</source>
        <translation>&amp;Joindre des photos depuis un dossier...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="143"/>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Sauvegarder maintenant</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="144"/>
        <source>&amp;Restore From Backup...</source>
        <translation>Res&amp;taurer une sauvegarde...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="146"/>
        <source>&amp;Second Backup Folder...</source>
        <translation>&amp;Deuxième dossier de sauvegarde...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="148"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="150"/>
        <source>&amp;Utilities</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="151"/>
        <source>Update Your Profile</source>
        <translation>Modifier votre profil</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="153"/>
        <source>Fish - External Anatomy</source>
        <translation>Poisson - Anatomie externe</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="155"/>
        <source>Fish - Internal Anatomy</source>
        <translation>Poisson - Anatomie interne</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="158"/>
        <source>Species of Your &amp;Own...</source>
        <translation>&amp;Vos propres espèces...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="159"/>
        <source>S&amp;pots...</source>
        <translation>&amp;Coins de pêche...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="161"/>
        <source>Units and &amp;Language...</source>
        <translation>Unités et &amp;langue...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="163"/>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="172"/>
        <source>Catch Records</source>
        <translation>Relevé des prises</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="174"/>
        <source>Freshwater Catch Records</source>
        <translation>Relevé des prises en eau douce</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="176"/>
        <source>Saltwater Catch Records</source>
        <translation>Relevé des prises en eau salée</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="178"/>
        <source>Species Catch Records</source>
        <translation>Relevé des prises par espèce</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="182"/>
        <source>&amp;Statistics and Personal Bests...</source>
        <translation>&amp;Statistiques et records personnels...</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="184"/>
        <source>Catch Records with Photos</source>
        <translation>Relevé des prises avec photos</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="186"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="187"/>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="190"/>
        <source>Tile Horizontally</source>
        <translation>Mosaïque horizontale</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="193"/>
        <source>Tile Vertically</source>
        <translation>Mosaïque verticale</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="196"/>
        <source>Arrange Icons</source>
        <translation>Réorganiser les icônes</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="200"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="201"/>
        <source>Creelix Help</source>
        <translation>Aide de Creelix</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="203"/>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="205"/>
        <source>About Creelix</source>
        <translation>À propos de Creelix</translation>
    </message>
</context>
<context>
    <name>frmOwnSpecies</name>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="36"/>
        <source>Species of Your Own</source>
        <translation>Vos propres espèces</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="38"/>
        <source>Species you add here are offered after the program&apos;s own.</source>
        <translation>Les espèces ajoutées ici sont proposées après celles du programme.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="42"/>
        <source>Species of your own</source>
        <translation>Vos propres espèces</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="43"/>
        <source>&amp;New species:</source>
        <translation>&amp;Nouvelle espèce&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="48"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="50"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="52"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="90"/>
        <source>Type the name of the species to add.</source>
        <translation>Saisissez le nom de l&apos;espèce à ajouter.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="96"/>
        <source>%1 is in the species list already.</source>
        <translation>%1 figure déjà dans la liste des espèces.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="103"/>
        <source>The species was not added: %1</source>
        <translation>L&apos;espèce n&apos;a pas été ajoutée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="117"/>
        <source>Take %1 out of the species list? Catches of it keep the name.</source>
        <translation>Retirer %1 de la liste des espèces&#xa0;? Les prises de cette espèce gardent ce nom.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="123"/>
        <source>The species was not removed: %1</source>
        <translation>L&apos;espèce n&apos;a pas été retirée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="49"/>
        <source>The catch log cannot be read just now.</source>
        <translation>Le carnet de prises est illisible pour le moment.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="51"/>
        <source>The catch log holds 1 catch now.</source>
        <translation>Le carnet de prises contient maintenant 1 prise.</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backup/frmRestore.cpp" line="53"/>
        <source>The catch log holds %n catches now.</source>
        <extracomment>Never shown for 1 catch: the text before is.</extracomment>
        <translation>
            <numerusform>Le carnet de prises contient maintenant %n prise.</numerusform>
            <numerusform>Le carnet de prises contient maintenant %n prises.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="62"/>
        <source>Restore From Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="74"/>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Made</source>
        <extracomment>Column headings of the list of backups: when each was made, its size, its catches, its profile&apos;s name.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Catches</source>
        <translation>Prises</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="93"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="95"/>
        <source>Bring &amp;Back Catches...</source>
        <translation>Ré&amp;cupérer des prises...</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="98"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="127"/>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>No backups yet in %1</source>
        <translation>Aucune sauvegarde pour l&apos;instant dans %1</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>Backups in %1, newest first:</source>
        <translation>Sauvegardes dans %1, les plus récentes en premier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="168"/>
        <source>This backup cannot be read: %1.</source>
        <translation>Cette sauvegarde est illisible&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="185"/>
        <source>Replace the catch log with the backup made %1? <byte value="xd"/>
<byte value="xd"/>
The catch log as it is now is backed up first. </source>
        <translation>Remplacer le carnet de prises par la sauvegarde du %1&#xa0;? <byte value="xd"/>
<byte value="xd"/>
Le carnet de prises actuel est d&apos;abord sauvegardé. </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="198"/>
        <source>This Backup cannot be Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation>Cette sauvegarde ne peut pas être restaurée&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="202"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation>Le carnet de prises n&apos;a PAS été restauré&#xa0;! <byte value="xd"/>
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
        <translation>Carnet de prises restauré&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 fiches de prise issues de la sauvegarde du %2.<byte value="xd"/>
Le carnet de prises endommagé est conservé dans<byte value="xd"/>
%3 </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="212"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The catch log as it was is kept in<byte value="xd"/>
%3 </source>
        <translation>Carnet de prises restauré&#xa0;! <byte value="xd"/>
<byte value="xd"/>
%1 fiches de prise issues de la sauvegarde du %2.<byte value="xd"/>
Le carnet de prises tel qu&apos;il était est conservé dans<byte value="xd"/>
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
        <translation>Initialisation...</translation>
    </message>
</context>
<context>
    <name>frmSpots</name>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="34"/>
        <source>Spots</source>
        <translation>Coins de pêche</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="37"/>
        <source>A location&apos;s position is shared by every catch logged there; a catch&apos;s own position wins.</source>
        <translation>La position d&apos;un lieu vaut pour toutes les prises qui y sont notées&#xa0;; la position propre d&apos;une prise l&apos;emporte.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="41"/>
        <source>Locations and their positions</source>
        <translation>Lieux et leurs positions</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="48"/>
        <source>&amp;Position:</source>
        <translation>&amp;Position&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="52"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation>Latitude et longitude, p. ex. 41.5012, -81.6944, ou un lien de carte</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="54"/>
        <source>&amp;Save Position</source>
        <translation>&amp;Enregistrer la position</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="56"/>
        <source>&amp;Clear Position</source>
        <translation>E&amp;ffacer la position</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="58"/>
        <source>Show on &amp;Map</source>
        <translation>Voir sur la &amp;carte</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="60"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="128"/>
        <source>Type a position to save.</source>
        <translation>Saisissez une position à enregistrer.</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="135"/>
        <source>The position was not saved: %1</source>
        <translation>La position n&apos;a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="150"/>
        <source>The position was not cleared: %1</source>
        <translation>La position n&apos;a pas été effacée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="162"/>
        <source>This location has no position yet.</source>
        <translation>Ce lieu n&apos;a pas encore de position.</translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="168"/>
        <source>Lengths, Releases and Spots</source>
        <translation>Longueurs, remises à l&apos;eau et coins de pêche</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="167"/>
        <location filename="../app/stats/frmStats.cpp" line="284"/>
        <source>Personal Bests</source>
        <translation>Records personnels</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="59"/>
        <source>There are no catches in your log yet.</source>
        <translation>Votre carnet ne contient encore aucune prise.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="61"/>
        <source>No catches were made in this period and water type.</source>
        <translation>Aucune prise n&apos;a été faite pour cette période et ce type d&apos;eau.</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="63"/>
        <source>The From date is after the To date. Choose a From date on or before the To date.</source>
        <translation>La date «&#xa0;Du&#xa0;» est postérieure à la date «&#xa0;Au&#xa0;». Choisissez une date «&#xa0;Du&#xa0;» antérieure ou égale à la date «&#xa0;Au&#xa0;».</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="79"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="145"/>
        <source>Statistics and Personal Bests</source>
        <translation>Statistiques et records personnels</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="179"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="181"/>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="183"/>
        <source>Save Chart as P&amp;NG...</source>
        <translation>Enregistrer le graphique en P&amp;NG...</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="185"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="242"/>
        <source>Both</source>
        <extracomment>both water types</extracomment>
        <translation>Les deux</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="258"/>
        <source>P&amp;eriod</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="260"/>
        <source>Fro&amp;m</source>
        <translation>D&amp;u</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="262"/>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="265"/>
        <source>Water T&amp;ype</source>
        <translation>T&amp;ype d&apos;eau</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="269"/>
        <source>Show figures as t&amp;ables</source>
        <translation>Afficher les chiffres en &amp;tableaux</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="285"/>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="295"/>
        <location filename="../app/stats/frmStats.cpp" line="520"/>
        <source> Double-click a best to open its catch in the catch window </source>
        <translation> Double-cliquez sur un record pour ouvrir sa prise dans la fenêtre des prises </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="368"/>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="371"/>
        <source>From - To</source>
        <translation>Du - Au</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="442"/>
        <source>%1 catch (record), %2 fish (quantity summed)</source>
        <translation>%1 prise (fiche), %2 poisson(s) (quantités additionnées)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="443"/>
        <source>%1 catches (records), %2 fish (quantity summed)</source>
        <translation>%1 prises (fiches), %2 poissons (quantités additionnées)</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="480"/>
        <source> Click, or press Enter, to see the photo large </source>
        <translation> Cliquez ou appuyez sur Entrée pour voir la photo en grand </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="537"/>
        <source>%1: none in this choice</source>
        <translation>%1&#xa0;: rien dans cette sélection</translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="596"/>
        <source>No Catch records were found! </source>
        <translation>Aucune fiche de prise n&apos;a été trouvée&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="617"/>
        <source>The statistics were NOT printed! </source>
        <translation>Les statistiques n&apos;ont PAS été imprimées&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="629"/>
        <source>The statistics were NOT saved as a PDF file! </source>
        <translation>Les statistiques n&apos;ont PAS été enregistrées en PDF&#xa0;! </translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="640"/>
        <location filename="../app/stats/frmStats.cpp" line="649"/>
        <source>The chart was NOT saved! </source>
        <translation>Le graphique n&apos;a PAS été enregistré&#xa0;! </translation>
    </message>
</context>
<context>
    <name>frmUnitsAndLanguage</name>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="27"/>
        <source>&amp;Weight:</source>
        <translation>&amp;Poids&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="28"/>
        <source>Pounds and ounces</source>
        <translation>Livres et onces</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="29"/>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="30"/>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="31"/>
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="32"/>
        <source>&amp;Temperature:</source>
        <translation>&amp;Température&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="33"/>
        <source>Degrees Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="34"/>
        <source>Degrees Celsius</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>&amp;Depth:</source>
        <translation>Pr&amp;ofondeur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="35"/>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="36"/>
        <source>Metres</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="50"/>
        <source>Units and Language</source>
        <translation>Unités et langue</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="52"/>
        <source>Measures are shown and typed in these units. The log keeps them either way.</source>
        <translation>Les mesures sont affichées et saisies dans ces unités. Le carnet les conserve de toute façon.</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="73"/>
        <source>All &amp;Imperial</source>
        <translation>Tout en unités &amp;impériales</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="75"/>
        <source>All &amp;Metric</source>
        <translation>Tout en unités &amp;métriques</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="85"/>
        <source>L&amp;anguage:</source>
        <translation>Lan&amp;gue&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="89"/>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../app/settings/frmUnitsAndLanguage.cpp" line="93"/>
        <source>A new language is spoken from the next start.</source>
        <translation>Une nouvelle langue s&apos;applique au prochain démarrage.</translation>
    </message>
</context>
</TS>
