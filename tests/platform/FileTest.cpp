#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/ChildProcess.h"
#include "platform/File.h"
#include "platform/ProcessSetup.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes bytes through CFile; the cause of the failure, or none.
CFileError::Cause Save(const QString& path, const QByteArray& bytes, bool* inPlace = nullptr)
{
    CFile file;
    if (const auto opened = file.Open(path, CFile::modeCreateWrite); !opened)
        return opened.Error().m_cause;
    if (inPlace)
        *inPlace = file.IsWritingInPlace();
    auto saved = file.Write(bytes.constData(), bytes.size());
    if (saved)
        saved = file.Close();
    if (!saved)
        return saved.Error().m_cause == CFileError::none ? CFileError::generic : saved.Error().m_cause;
    return CFileError::none;
}

} // namespace

TEST(File, WhatIsNoRegularFileIsRefusedWithoutBeingOpened)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.lts");
    const QString folder = dir.filePath("folder.lts");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lts"));
    // A pipe that nobody writes to would block a plain open() for reading for ever.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{pipe, "not a regular file"}, {folder, "Is a directory"}, {"/dev/null", "not a regular file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CFile file;
        const auto opened = file.Open(c.path, CFile::modeRead);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.Error().m_cause, CFileError::notRegularFile);
        EXPECT_EQ(opened.Error().m_strFileName, c.path);
        EXPECT_EQ(opened.Error().m_strReason, c.reason);
        EXPECT_FALSE(file.IsOpen());
    }
    // Nor is one written to: the pipe and the folder stay what they are.
    EXPECT_EQ(Save(pipe, "Tes"), CFileError::notRegularFile);
    EXPECT_EQ(Save(folder, "Tes"), CFileError::notRegularFile);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A missing file names the system's reason.
    CFile file;
    const auto opened = file.Open(dir.filePath("missing.lts"), CFile::modeRead);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().m_cause, CFileError::fileNotFound);
    EXPECT_EQ(opened.Error().m_strReason, "No such file or directory");
}

// A folder the user may not write in: no temporary file can be made beside the target, so an
// existing file that may be written is written in place; anything else fails and keeps what
// was there.
TEST(File, InAFolderThatMayNotBeWrittenAnExistingFileIsWrittenInPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString writable = folder + "/writable.lts", readOnly = folder + "/read-only.lts";
    const QByteArray old(100, 'o'), fresh(69, 'n');
    ASSERT_TRUE(WriteAll(writable, old));
    ASSERT_TRUE(WriteAll(readOnly, old));
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    auto body = [&](CChildChecks& child) {
        child.RemoveOnExit(dir.path().toStdString());
        child.Check(DropFileAccessOverride(), "dropping root's file rights");
        bool inPlace = false;
        child.Check(Save(writable, fresh, &inPlace) == CFileError::none, "the writable file was not saved");
        child.Check(inPlace, "not written in place");
        child.Check(ReadAll(writable) == fresh, "the file does not hold exactly the new bytes");
        child.Check(Save(readOnly, fresh) != CFileError::none, "a read-only file did not fail");
        child.Check(ReadAll(readOnly) == old, "the read-only file changed");
        child.Check(Save(folder + "/new.lts", fresh) != CFileError::none, "a new file in the folder was saved");
        child.Check(QDir(folder).entryList(QDir::Files).size() == 2, "a file was left behind");

        // This path has no old copy to fall back on: a write cut short leaves the file empty
        // (refused as no layout), never part new and part old.
        ProcessSetup::IgnoreFileSizeSignal();
        child.Check(LimitFileSize(16), "setting the file size limit");
        child.Check(Save(writable, old) != CFileError::none, "a write beyond the limit did not fail");
        child.Check(QFileInfo(writable).size() == 0, "a cut-short file was left");
    };
    EXPECT_IN_CHILD(body);
    chmod(QFile::encodeName(folder).constData(), 0755);
}

// The usual path under a file size limit: the write fails as an error (the program ignores the
// signal that would end it), and the old file stays whole.
TEST(File, BeyondTheFileSizeLimitTheOldFileStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.lts");
    const QByteArray old = "an older layout";
    ASSERT_TRUE(WriteAll(path, old));
    auto body = [&](CChildChecks& child) {
        child.RemoveOnExit(dir.path().toStdString());
        ProcessSetup::IgnoreFileSizeSignal();
        child.Check(LimitFileSize(16), "setting the file size limit");
        child.Check(Save(path, QByteArray(69, 'n')) != CFileError::none, "the write did not fail");
        child.Check(ReadAll(path) == old, "the old file changed");
        child.Check(QDir(dir.path()).entryList(QDir::Files) == QStringList{"keep.lts"}, "a temporary file was left");
    };
    EXPECT_IN_CHILD(body);
}

// A save killed half-way (here by the file size limit's signal) keeps the old layout; where the
// file system has no unnamed temporary files it also leaves a named one beside the layout. The
// next save of that layout removes such leftovers once they are older than a minute, and
// nothing else: not another copy's save in progress, not another file's, not a name that is
// only similar, not a folder.
TEST(File, TheNextSaveRemovesWhatAKilledSaveLeftOfThatFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("game.lts");
    const QByteArray old(69, 'o'), fresh(69, 'n');
    ASSERT_TRUE(WriteAll(path, old));
    EXPECT_EQ(SignalThatEnded([&] {
                  LimitFileSize(16);
                  Save(path, fresh);
              }),
              SIGXFSZ);
    EXPECT_EQ(ReadAll(path), old);
    QStringList stale = QDir(dir.path()).entryList(QDir::Files);
    stale.removeOne("game.lts");
    ASSERT_LE(stale.size(), 1) << "the killed save left: " << stale.join(' ').toStdString();
    for (const QString& name : stale)
        EXPECT_TRUE(QRegularExpression("^game\\.lts\\.[A-Za-z]{6}$").match(name).hasMatch()) << name.toStdString();

    stale << "game.lts.QwErTy";
    const QStringList kept = {"game.lts.AsDfGh" /* young: a save in progress */,
                              "other.lts.ZxCvBn",
                              "game.lts.QwErTy1",
                              "game.lts.bak",
                              "game.lts~",
                              "agame.lts.PoIuYt"};
    for (const QString& name : stale + kept) {
        if (!QFile::exists(dir.filePath(name))) {
            ASSERT_TRUE(WriteAll(dir.filePath(name), "x"));
        }
        if (name != "game.lts.AsDfGh") {
            ASSERT_TRUE(Age(dir.filePath(name).toStdString(), 120));
        }
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("game.lts.MnBvCx"));
    ASSERT_TRUE(Age(dir.filePath("game.lts.MnBvCx").toStdString(), 120));

    ASSERT_EQ(Save(path, fresh), CFileError::none);
    EXPECT_EQ(ReadAll(path), fresh);
    QStringList expected = kept;
    expected << "game.lts";
    expected.sort();
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files.join(" ").toStdString(), expected.join(" ").toStdString());
    EXPECT_TRUE(QFileInfo(dir.filePath("game.lts.MnBvCx")).isDir());
}

TEST(File, ReadAllTakesRegularFilesUpToTheirCapAndNothingElse)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A sparse file far beyond the cap: refused after reading one byte more than the cap.
    QFile huge(dir.filePath("huge"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 31));
    huge.close();
    const qint64 cap = 1000;
    const struct {
        const char* name;
        qint64 size; // of the regular file written first, -1 for none
        CFileError::Cause cause;
    } cases[] = {
        {"empty", 0, CFileError::none},
        {"below", cap - 1, CFileError::none},
        {"at the cap", cap, CFileError::none},
        {"one more", cap + 1, CFileError::tooLarge},
        {"huge", -1, CFileError::tooLarge},
        {"pipe", -1, CFileError::notRegularFile},
        {"zero", -1, CFileError::notRegularFile},
        {"folder", -1, CFileError::notRegularFile},
        {"missing", -1, CFileError::fileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        QByteArray bytes;
        for (qint64 i = 0; i < c.size; ++i)
            bytes += char('a' + i % 26);
        if (c.size >= 0) {
            ASSERT_TRUE(WriteAll(path, bytes));
        }
        const auto read = CFile::ReadAll(path, cap);
        EXPECT_EQ(read.HasValue(), c.cause == CFileError::none);
        if (read) {
            EXPECT_EQ(*read, bytes);
        } else {
            EXPECT_EQ(read.Error().m_cause, c.cause);
            EXPECT_EQ(read.Error().m_strFileName, path);
        }
        if (c.cause == CFileError::tooLarge) {
            EXPECT_EQ(read.Error().m_strReason, "larger than 1000 bytes");
        }
    }
}

TEST(File, NamesThatAreNoUtf8SurviveTheWayToOpen)
{
    const struct {
        QByteArray bytes;
        int kept; // bytes that are no UTF-8
    } cases[] = {
        {"plain.lts", 0},
        {"gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x82\xa1.lts", 0}, // two, three and four bytes
        {"\xff\xfe.lts", 2},
        {"latin1 \xe9t\xe9.lts", 2},
        {"cut \xe2\x82", 2}, // a sequence cut short at the end
        {"overlong \xc0\xaf \xe0\x80\xaf", 5},
        {"surrogate \xed\xa0\x80", 3},  // a UTF-16 half encoded as UTF-8
        {"beyond \xf4\x90\x80\x80", 4}, // past U+10FFFF
        {"lone \x80 continuation", 1},
    };
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const QString name = CFile::DecodeName(c.bytes);
        EXPECT_EQ(CFile::EncodeName(name), c.bytes);
        EXPECT_EQ(CFile::DisplayName(name).count(QChar::ReplacementCharacter), c.kept);
        if (c.kept == 0) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }

        // A file of that very name opens by it, and gives what it holds.
        const QByteArray path = folder + c.bytes;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, c.bytes.constData(), size_t(c.bytes.size())), c.bytes.size());
        ::close(fd);
        const auto read = CFile::ReadAll(CFile::DecodeName(path), 100);
        ASSERT_TRUE(read) << read.Error().m_strReason.toStdString();
        EXPECT_EQ(*read, c.bytes);
        ::unlink(path.constData()); // QTemporaryDir could not: Qt itself cannot name such a file
    }
    // A character outside the first plane is a surrogate pair, not two kept bytes.
    const QString pair = QString::fromUtf8("\xf0\x9f\x82\xa1");
    EXPECT_EQ(CFile::EncodeName(pair), QByteArray("\xf0\x9f\x82\xa1"));
    EXPECT_EQ(CFile::DisplayName(pair), pair);
}
