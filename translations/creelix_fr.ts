<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <location filename="../app/kit/AccessibleNames.cpp" line="92"/>
        <source>%1, %2</source>
        <comment>a control&apos;s name: its caption, then where it stands</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="41"/>
        <source>the catch log cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../backup/CatchesBack.cpp" line="45"/>
        <source>its catches are not kept as the log keeps them</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="38"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2 <byte value="xd"/>
<byte value="xd"/>
The backup takes %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="68"/>
        <source>Second Backup Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="72"/>
        <source>Backups are also written to<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Stop writing them there? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="81"/>
        <source>That is the backups folder beside the catch log. Choose a folder on another disk. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="98"/>
        <source>Backup Made! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were copied to<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The day&apos;s backup will be written there too whenever the folder is there. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/BackupActions.cpp" line="120"/>
        <source>The second backup folder<byte value="xd"/>
%1<byte value="xd"/>
has had no backup for %2 days.<byte value="xd"/>
<byte value="xd"/>
Plug in its disk, or choose another folder with File &gt; Second Backup Folder... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatchDetailsBox</name>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="43"/>
        <source>Length and Place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="49"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="53"/>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="55"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="56"/>
        <source>Released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="57"/>
        <source>Released:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="59"/>
        <source>Fish released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="62"/>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="64"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="66"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="68"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="69"/>
        <source>Show on Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="106"/>
        <source>Length (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="106"/>
        <source>Longest (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="123"/>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="157"/>
        <source>Spot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="179"/>
        <source>Fish released must be a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="214"/>
        <source>More fish released than caught.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="222"/>
        <source>This position is %1 km from the spot of %2. Save it for this catch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/CatchDetailsBox.cpp" line="263"/>
        <source>Type a position, or give this location one, to show it on a map.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/BackupCommand.cpp" line="16"/>
        <source>The backup was NOT made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/CleanCommand.cpp" line="18"/>
        <source>The sound copy was NOT made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="51"/>
        <location filename="../cli/CommandLine.cpp" line="55"/>
        <location filename="../cli/PhotosCommand.cpp" line="161"/>
        <source>Usage: creelix-cli %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="76"/>
        <source>The program&apos;s folder cannot be found, so neither can its database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="92"/>
        <source>%1 could not be brought up to this version of Creelix: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="97"/>
        <source>%1 was brought up to this version of Creelix; as it was, it is kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ExportCommand.cpp" line="31"/>
        <source>The catches were NOT exported: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="26"/>
        <source>--map %1: the field must be one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="35"/>
        <source>--map %1: the file has no column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="51"/>
        <source>--%1 must be %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="80"/>
        <source>--day-first and --month-first cannot both be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="94"/>
        <location filename="../cli/PhotosCommand.cpp" line="45"/>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="108"/>
        <source>Some dates, such as %1, read either day first or month first: say which with --day-first or --month-first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="119"/>
        <source>The catches in %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/ImportCommand.cpp" line="128"/>
        <source>Nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="83"/>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="64"/>
        <source>Some photos were not stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="107"/>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="116"/>
        <source>The photos in %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="134"/>
        <source>its picture could not be read with its position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="135"/>
        <source>its picture could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="142"/>
        <source>%1 was NOT exported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/PhotosCommand.cpp" line="145"/>
        <source>%1 is there already; it was not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="18"/>
        <source>The backup was NOT restored: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/RestoreCommand.cpp" line="23"/>
        <source>The backup was NOT restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailFilters</name>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="37"/>
        <source>Length at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="51"/>
        <source>Within, kilometres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/DetailFilters.cpp" line="57"/>
        <source>Within, of the spot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../common/FileAccess.cpp" line="40"/>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="42"/>
        <source>%1 is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../common/FileAccess.cpp" line="44"/>
        <source>%1 is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fishbait</name>
    <message>
        <location filename="../fish/Fishbait.cpp" line="140"/>
        <source>The database cannot be found!  If the database has been <byte value="xd"/>
moved it must be relocated back to the original folder! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="222"/>
        <source>ERROR # %1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
In the Dynamic Link Library<byte value="xd"/>
Function: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="333"/>
        <source>Delete this Catch Record?<byte value="xd"/>
<byte value="xd"/>
Once deleted it can&apos;t be recovered!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="335"/>
        <source>** WARNING **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/Fishbait.cpp" line="366"/>
        <source>Catches were saved while the import was being prepared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapLink</name>
    <message>
        <location filename="../app/kit/MapLink.cpp" line="13"/>
        <source>No web browser could be started. The map is at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="19"/>
        <source>the database cannot be made (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="24"/>
        <source>the database cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="37"/>
        <source>the database schema does not run (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="41"/>
        <source>the schema is not the one this version of Creelix understands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="56"/>
        <source>the schema %1 cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="60"/>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="67"/>
        <source>a folder cannot be made in %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="70"/>
        <source>the folder %1/bait cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/NewDatabase.cpp" line="75"/>
        <source>the new folder cannot be moved to its place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="8"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/paper/PageProgressDialog.cpp" line="14"/>
        <source>Page %v of %m</source>
        <extracomment>%v is the page being made, %m how many there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagedOutput</name>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="68"/>
        <source>The PDF could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="116"/>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/paper/PagedOutput.cpp" line="117"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoStrip</name>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="63"/>
        <source>Photos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="68"/>
        <source>Photos, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="69"/>
        <source>Drop or paste photos here; drag one to move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="87"/>
        <source>Add Photos, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="88"/>
        <source>Remove Photo, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="89"/>
        <source>View Photo, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="98"/>
        <source>Add Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="99"/>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Reading photos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="165"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="182"/>
        <source>These files were not added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="189"/>
        <source>Pasted picture.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/PhotoStrip.cpp" line="192"/>
        <source>The picture was not added: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="14"/>
        <source>This picture cannot be shown: it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/kit/PhotoViewer.cpp" line="27"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileForm</name>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="28"/>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="29"/>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="30"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="31"/>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="32"/>
        <source>State/Prov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="33"/>
        <source>Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="34"/>
        <source>Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="45"/>
        <source>Last Name is missing! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="46"/>
        <source>First Name is missing! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="47"/>
        <source>Address is missing! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="48"/>
        <source>City Name is missing! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="49"/>
        <source>State/Prov is incomplete! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="50"/>
        <source>Postal (ZIP) Code is incomplete! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="134"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="135"/>
        <source>e&amp;Xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Profile Information Saved! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="170"/>
        <source>Record Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/ProfileForm.cpp" line="172"/>
        <source>Profile Record was NOT Saved! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="11"/>
        <source>Longest fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <location filename="../app/stats/DetailTables.cpp" line="26"/>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="12"/>
        <location filename="../app/stats/DetailTables.cpp" line="43"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="13"/>
        <source>Bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="25"/>
        <source>Fish released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="26"/>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="26"/>
        <location filename="../app/stats/DetailTables.cpp" line="43"/>
        <source>Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="26"/>
        <source>Released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="27"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="32"/>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="34"/>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="42"/>
        <source>Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="43"/>
        <source>Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="43"/>
        <source>Best bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/DetailTables.cpp" line="44"/>
        <source>Best month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPageView</name>
    <message>
        <location filename="../app/reports/ReportPageView.cpp" line="46"/>
        <source>Report page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCopy</name>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="90"/>
        <source>%1 is there already; name a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fish/SoundCopy.cpp" line="96"/>
        <source>the log cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="141"/>
        <source>%1 is already running on this computer! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="152"/>
        <source>Your catch log could not be made in<byte value="xd"/>
%1<byte value="xd"/>
%2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="160"/>
        <source>Database Not Found.<byte value="xd"/>
<byte value="xd"/>
The database must reside in the folder where it was originally installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="163"/>
        <source> ERROR - DATABASE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/modMain.cpp" line="179"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
could not be brought up to this version of Creelix: %2.<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="14"/>
        <source>The catch database<byte value="xd"/>
%1<byte value="xd"/>
cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="18"/>
        <source>The file has been left as it is. Creelix will now close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="27"/>
        <source>The newest backup, %1, holds %2 catches.<byte value="xd"/>
<byte value="xd"/>
Restore it now? The file as it is will be kept in the backups folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/UnsoundLog.cpp" line="40"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Creelix will now close.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsCharts</name>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="580"/>
        <source>%1 %2</source>
        <comment>a chart&apos;s figure: its measure, its value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/StatsCharts.cpp" line="582"/>
        <source>%1: %2</source>
        <comment>a chart&apos;s row: its category, its figures</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="39"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="50"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmAbout.cpp" line="73"/>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddOwner</name>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="25"/>
        <source>User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/profile/frmAddOwner.cpp" line="27"/>
        <source>This only needs to be done on first use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAttachPhotos</name>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="41"/>
        <source>Attach Photos from Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="45"/>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="46"/>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="50"/>
        <source>Where each photo goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="51"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="59"/>
        <source>&amp;Attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="65"/>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="81"/>
        <source>Folder of Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="99"/>
        <source>The folder could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="116"/>
        <source>%1 photos to attach, %2 attached already, %3 not placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="126"/>
        <source>Attaching photos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="126"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="144"/>
        <source>%1 photos attached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmAttachPhotos.cpp" line="146"/>
        <source>%1 of %2 photos attached. The others are marked in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBringBack</name>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="43"/>
        <source>Bring Back Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="46"/>
        <source>Catches in the backup made %1 that the catch log lacks, or holds changed. Tick the ones to bring back: each is added to the log, under its own catch ID when no catch holds it, else under a new one. Nothing in the log is changed or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Catch Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="59"/>
        <source>In the Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>changed</source>
        <extracomment>The catch as the log holds it, under &quot;In the Log&quot;: held changed, or not held at all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="71"/>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="81"/>
        <source>Tick &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="83"/>
        <source>&amp;Bring Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="85"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="119"/>
        <source>%1 of %2 ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="135"/>
        <source>The Catches were NOT Brought Back! Nothing was stored.<byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="139"/>
        <source>Catches Brought Back! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records were added to the catch log: %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="153"/>
        <source>This Backup cannot be Read! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmBringBack.cpp" line="159"/>
        <source>The catch log holds every catch of the backup made %1, as it is there. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCatch</name>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="73"/>
        <source>Clear, Add New Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="82"/>
        <source>Clear, Update Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="122"/>
        <location filename="../app/catch/frmCatch.cpp" line="124"/>
        <source>Add New Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="128"/>
        <location filename="../app/catch/frmCatch.cpp" line="130"/>
        <source>Update Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="195"/>
        <source>Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catch/frmCatch.cpp" line="383"/>
        <source>Use the moment this photo was taken, %1 %2, for this catch?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditOwner</name>
    <message>
        <location filename="../app/profile/frmEditOwner.cpp" line="31"/>
        <source>Update User Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <location filename="../app/find/frmFind.cpp" line="153"/>
        <source>Found catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="254"/>
        <source>Clear %1</source>
        <comment>a filter&apos;s clear button; %1 is the filter&apos;s caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="335"/>
        <source>Dates from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="336"/>
        <source>Dates to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="359"/>
        <source>Weight at least, pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="360"/>
        <source>Weight at least, ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/find/frmFind.cpp" line="670"/>
        <source>Photo of the chosen catch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFishPic</name>
    <message>
        <location filename="../app/shell/frmFishPic.cpp" line="30"/>
        <source>e&amp;Xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="254"/>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="297"/>
        <source>Catches as they will be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/exchange/frmImport.cpp" line="323"/>
        <source>Import report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="133"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="134"/>
        <source>Add New Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="136"/>
        <source>&amp;Find Catches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="139"/>
        <source>&amp;Export Catches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="140"/>
        <source>&amp;Import Catches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="141"/>
        <source>A&amp;ttach Photos from Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="143"/>
        <source>&amp;Back Up Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="144"/>
        <source>&amp;Restore From Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="146"/>
        <source>&amp;Second Backup Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="148"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="150"/>
        <source>&amp;Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="151"/>
        <source>Update Your Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="153"/>
        <source>Fish - External Anatomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="155"/>
        <source>Fish - Internal Anatomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="158"/>
        <source>Species of Your &amp;Own...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="159"/>
        <source>S&amp;pots...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="161"/>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="170"/>
        <source>Catch Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="172"/>
        <source>Freshwater Catch Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="174"/>
        <source>Saltwater Catch Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="176"/>
        <source>Species Catch Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="180"/>
        <source>&amp;Statistics and Personal Bests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="182"/>
        <source>Catch Records with Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="184"/>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="185"/>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="188"/>
        <source>Tile Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="191"/>
        <source>Tile Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="194"/>
        <source>Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="198"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="199"/>
        <source>Creelix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="201"/>
        <source>Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="203"/>
        <source>About Creelix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOwnSpecies</name>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="36"/>
        <source>Species of Your Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="38"/>
        <source>Species you add here are offered after the program&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="42"/>
        <source>Species of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="43"/>
        <source>&amp;New species:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="48"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="50"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="52"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="90"/>
        <source>Type the name of the species to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="96"/>
        <source>%1 is in the species list already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="103"/>
        <source>The species was not added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="117"/>
        <source>Take %1 out of the species list? Catches of it keep the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmOwnSpecies.cpp" line="123"/>
        <source>The species was not removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="49"/>
        <source>The catch log cannot be read just now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="51"/>
        <source>The catch log holds 1 catch now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backup/frmRestore.cpp" line="53"/>
        <source>The catch log holds %n catches now.</source>
        <extracomment>Never shown for 1 catch: the text before is.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="62"/>
        <source>Restore From Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="74"/>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Made</source>
        <extracomment>Column headings of the list of backups: when each was made, its size, its catches, its profile&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="79"/>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="93"/>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="95"/>
        <source>Bring &amp;Back Catches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="98"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="127"/>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>No backups yet in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="141"/>
        <source>Backups in %1, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="168"/>
        <source>This backup cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="185"/>
        <source>Replace the catch log with the backup made %1? <byte value="xd"/>
<byte value="xd"/>
The catch log as it is now is backed up first. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="198"/>
        <source>This Backup cannot be Restored! <byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="202"/>
        <source>The Catch Log was NOT Restored! <byte value="xd"/>
<byte value="xd"/>
%1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="210"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The damaged catch log is kept in<byte value="xd"/>
%3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/backup/frmRestore.cpp" line="212"/>
        <source>Catch Log Restored! <byte value="xd"/>
<byte value="xd"/>
%1 Catch records from the backup made %2.<byte value="xd"/>
The catch log as it was is kept in<byte value="xd"/>
%3 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="121"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmSplash.cpp" line="142"/>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSpots</name>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="34"/>
        <source>Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="37"/>
        <source>A location&apos;s position is shared by every catch logged there; a catch&apos;s own position wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="41"/>
        <source>Locations and their positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="42"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="48"/>
        <source>&amp;Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="52"/>
        <source>Latitude and longitude, e.g. 41.5012, -81.6944, or a map link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="54"/>
        <source>&amp;Save Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="56"/>
        <source>&amp;Clear Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="58"/>
        <source>Show on &amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="60"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="128"/>
        <source>Type a position to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="135"/>
        <source>The position was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="150"/>
        <source>The position was not cleared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/lists/frmSpots.cpp" line="162"/>
        <source>This location has no position yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStats</name>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="160"/>
        <source>Lengths, Releases and Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="269"/>
        <source>Personal Bests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/stats/frmStats.cpp" line="508"/>
        <source>%1: none in this choice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
