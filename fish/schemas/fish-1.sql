-- The catch database. application_id marks the file as this program's own ("CRLX");
-- user_version is the schema version.
PRAGMA application_id = 1129466968;
PRAGMA user_version = 1;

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
