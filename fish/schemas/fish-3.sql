-- The catch database. application_id marks the file as this program's own ("CRLX");
-- user_version is the schema version.
PRAGMA application_id = 1129466968;
PRAGMA user_version = 3;

-- Dates are ISO text ("DATE TEXT" keeps text affinity; the declared type tells readers it is a date).
CREATE TABLE tblMain (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CatchID TEXT NOT NULL UNIQUE,
    WaterType TEXT,
    Location TEXT,
    CatchType TEXT,
    Species TEXT,
    Pounds INTEGER CHECK (Pounds BETWEEN -32768 AND 32767),
    Ounces INTEGER CHECK (Ounces BETWEEN -32768 AND 32767),
    CaughtDate DATE TEXT,
    TimeOfDay TEXT,
    Rod TEXT,
    Reel TEXT,
    Bait TEXT,
    Boat TEXT,
    Weather TEXT,
    Wind TEXT,
    OSTemp INTEGER CHECK (OSTemp BETWEEN -32768 AND 32767),
    WaterTemp INTEGER CHECK (WaterTemp BETWEEN -32768 AND 32767),
    Depth INTEGER CHECK (Depth BETWEEN -32768 AND 32767),
    Qty INTEGER CHECK (Qty BETWEEN -32768 AND 32767),
    Notes TEXT
);

CREATE TABLE tblOwner (
    OwnerID TEXT,
    LName TEXT,
    FName TEXT,
    Address TEXT,
    City TEXT,
    State TEXT,
    Zip TEXT,
    Email TEXT,
    FullName TEXT,
    AddDate DATETIME TEXT,
    ModDate DATETIME TEXT
);

-- A catch's photos, in the angler's order. The photo's own file is never kept: only its name and
-- pixel size, a JPEG copy at most 2048 px on its long side, and a thumbnail. The pictures come last
-- in each row, so a list of the photos reads none of them. MainID is the catch's ID in tblMain; rows
-- go with their catch, as the library's connections turn foreign keys on.
CREATE TABLE tblPhotos (
    PhotoID INTEGER PRIMARY KEY AUTOINCREMENT,
    MainID INTEGER NOT NULL REFERENCES tblMain (ID) ON DELETE CASCADE,
    SortOrder INTEGER NOT NULL,
    TakenAt DATETIME TEXT,
    Latitude REAL CHECK (Latitude BETWEEN -90 AND 90),
    Longitude REAL CHECK (Longitude BETWEEN -180 AND 180),
    FileName TEXT NOT NULL,
    PixelWidth INTEGER NOT NULL CHECK (PixelWidth > 0),
    PixelHeight INTEGER NOT NULL CHECK (PixelHeight > 0),
    Thumbnail BLOB NOT NULL CHECK (length(Thumbnail) > 0),
    Picture BLOB NOT NULL CHECK (length(Picture) > 0)
);

CREATE INDEX idxPhotosOfCatch ON tblPhotos (MainID, SortOrder);

-- What anglers log beside a catch's record: the fish's length in millimetres (for a record of many
-- fish, the longest), how many of its fish went back (for one fish, 1 released and 0 kept), and
-- where it was caught. At most one row a catch; a catch with none of these has none.
CREATE TABLE tblCatchDetails (
    MainID INTEGER PRIMARY KEY REFERENCES tblMain (ID) ON DELETE CASCADE,
    LengthMm INTEGER CHECK (LengthMm BETWEEN 1 AND 10000),
    Released INTEGER CHECK (Released BETWEEN 0 AND 32767),
    Latitude REAL CHECK (Latitude BETWEEN -90 AND 90),
    Longitude REAL CHECK (Longitude BETWEEN -180 AND 180),
    CHECK ((Latitude IS NULL) = (Longitude IS NULL))
);

-- A location's position, shared by every catch logged there under that name; a catch's own
-- position wins over it.
CREATE TABLE tblSpots (
    Location TEXT PRIMARY KEY NOT NULL COLLATE NOCASE CHECK (length(Location) > 0),
    Latitude REAL NOT NULL CHECK (Latitude BETWEEN -90 AND 90),
    Longitude REAL NOT NULL CHECK (Longitude BETWEEN -180 AND 180)
);

-- Species names the angler added, offered after the program's own.
CREATE TABLE tblOwnSpecies (
    Name TEXT PRIMARY KEY NOT NULL COLLATE NOCASE CHECK (length(Name) > 0)
);
