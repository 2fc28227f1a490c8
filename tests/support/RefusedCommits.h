#pragma once

// While one lives, every write transaction of a connection opened meanwhile fails at its commit
// (SQLite's error 19), as a store that cannot finish would. Connections are made defensive, with
// triggers off, so a trigger in the log can no longer stand in for that.
class RefusedCommits
{
public:
    RefusedCommits();
    ~RefusedCommits();
    RefusedCommits(const RefusedCommits &) = delete;
    RefusedCommits &operator=(const RefusedCommits &) = delete;
};
