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
        <location filename="../app/kit/PhotoViewer.cpp" line="24"/>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/kit/MapLink.cpp" line="14"/>
        <source>No web browser could be started. The map is at %1</source>
        <translation type="unfinished"></translation>
    </message>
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
        <location filename="../app/shell/frmMain.cpp" line="161"/>
        <source>Species of Your &amp;Own...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/shell/frmMain.cpp" line="162"/>
        <source>S&amp;pots...</source>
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
        <location filename="../app/backup/frmRestore.cpp" line="71"/>
        <source>Backups</source>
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
