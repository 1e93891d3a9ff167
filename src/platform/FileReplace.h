#pragma once

#include <QString>

// What every file that is replaced through a temporary one beside it needs: the real place to
// write, no leftovers of an earlier save that was killed, and a folder that keeps the rename.
namespace FileReplace {

// The file at the end of a chain of links (absolute, its folder without links), so that it is
// what gets replaced and every link stays a link. The path itself when it is no link or does
// not exist yet; empty when the chain loops or is too long.
QString ResolveLinks(const QString& path);

// Removes the temporary files an earlier save of target left when it was killed: regular files
// of this user, named target's file name followed by a text that matches suffixPattern whole,
// older than a minute (a younger one may be another copy's save in progress).
void RemoveStaleTemporaries(const QString& target, const QString& suffixPattern);

// Makes a rename into the folder of path durable, so that a power cut cannot undo a save that
// was reported as done. Best effort: some file systems cannot sync a folder.
void SyncFolderOf(const QString& path);

} // namespace FileReplace
