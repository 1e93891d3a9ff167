#pragma once

#include <QWidget>

#include "engine/OpeningBook.h"
#include "model/Board.h"
#include "boardwnd/BoardOwner.h"
#include "model/GameState.h"
#include "model/MoveHistory.h"

using COLORREF = unsigned int; // 0x00BBGGRR
// The stored value for "no colour"; a table entry never holds it.
constexpr COLORREF kNoColor = 0xFFFFFFFFu;

enum : int {
    ACTION_NONE = 0,
    ACTION_MOVE = 1,
    ACTION_NEW_GAME = 2,
    ACTION_POSITION = 3,
};

// The window that shows and takes clicks on the board, and the owner of the game's model:
// board, move history and opening book. The rules of a move are the game state's; this
// window saves the undo point, logs, draws and animates around them. Renderers derive from it.
class CBoardWnd : public QWidget, public IBoardView {
    Q_OBJECT
public:
    explicit CBoardWnd(QWidget* parent = nullptr);
    ~CBoardWnd() override;

    virtual void SetPosition(const CBoard& position);
    virtual void NewGame(bool resetBoard);
    // The flip animation: 2 x accuracy frames of 200 - speed milliseconds, for every view.
    // Accuracy is held to 1..20 and speed to 5..200.
    void SetAnimation(int accuracy, int speed);
    void GetAnimation(int& accuracy, int& speed) const;
    int AnimFrames() const { return animFrames; }
    int AnimDelay() const { return animDelay; }
    virtual void GetDefaultColors(COLORREF out[10]) const = 0;
    virtual void SetColors(const COLORREF in[10]);
    void RedrawSquare(CCoordinates square) override;
    virtual bool HitTest(QPoint point, CCoordinates& square) = 0;
    virtual void AnimateFlips() = 0;

    void SetOwner(CBoardOwner* owner) { this->owner = owner; }
    CBoardOwner* GetOwner() const { return owner; }

    bool PlayMove(CCoordinates square, int colour);
    int TakeLastLocalAction(CCoordinates* square);
    void ArmUndoPoint() { undoArmed = true; }
    void DisarmUndoPoint() { undoArmed = false; }
    void SetHumanPassed(bool passed) { humanPassed = passed; }
    bool GetHumanPassed() const { return humanPassed; }
    void EnableUndo(bool enable);
    void Log(unsigned id);
    short GetMoveCount() const;
    bool FindBookMove(CCoordinates* out);
    void GetColors(COLORREF out[10]) const;
    // Colours, move marks and animation from the "Appearance" settings (load) or back to them.
    void ExchangeAppearance(bool load);
    // Called once the main window has placed this window in its board slot; a renderer sets
    // itself up from the main window's font here.
    virtual void PreSubclassWindow() {}

    // What the main window and the players ask of a view without knowing which one it is.
    // The defaults suit a view that has nothing of the kind to do.
    // Once the appearance is loaded: makes the view's drawing tools or scene.
    virtual void InitView() {}
    // Narrows the window to whole cells; returns the pixels taken from its width.
    virtual int FitWindow() { return 0; }
    // Turns the view into its playing position (true) or away from it (false); returns when
    // the animation is over.
    virtual void TiltView(bool /*flatten*/) {}
    // Records again what the view made from the colours.
    virtual void RebuildLists() {}
    // Shows a square that changed outside a move (layout editing).
    virtual void RedrawToggled(CCoordinates square) { RedrawSquare(square); }
    // Shows the legal moves just marked on the board.
    virtual void RedrawMarks() {}

    void OnLButtonUp(QPoint point);
    void OnRButtonUp(QPoint point);
    // What a left click on this square does (a screen reader's press goes this way too).
    void ClickSquare(CCoordinates square);

    // For screen readers. The square the keyboard is on: the 2D cursor, in 3D the square typed
    // last ((0,0) before any).
    virtual CCoordinates KeyboardFocusSquare() const { return typedSquare; }
    // Where a square is seen, in this window's pixels; the default splits the window in 8 x 8.
    virtual QRect SquareRectOnWidget(CCoordinates square);
    // Tells a screen reader what just happened (a pass, the result); a move tells itself.
    void Announce(const QString& text);
    // What was told last (the board's description for a screen reader).
    const QString& Announcement() const { return announcement; }

    // Marks the views draw over the board; the board's cells never hold them, so boards
    // travel on the wire and in the undo point as they are. The last move played (drawn
    // while showLastMove is set), and a hinted square; (0,0) is none.
    CCoordinates GetMarkedMove() const { return markedMove; }
    // The mark goes to the last move of the history (after an undo, or a history filled in).
    void MarkLastHistoryMove();
    bool ShowsLastMove() const { return showLastMove; }
    void SetShowLastMove(bool show);
    // The square of the last move when its mark is to be drawn now: the setting is on, no
    // layout is being edited and a disc stands there.
    bool LastMoveMarkAt(CCoordinates& square) const;
    CCoordinates GetHint() const { return hintSquare; }
    void SetHint(CCoordinates square);

    bool ShowsMoves() const override { return showMoves; }
    void SetShowMoves(bool show) { showMoves = show; }
    void SetRecordLocalMoves(bool record) { recordLocalMoves = record; }
    bool GetRecordLocalMoves() const { return recordLocalMoves; }

    CBoard& Board() { return board; }
    const CBoard& Board() const { return board; }
    CMoveHistory& History() { return history; }
    COpeningBook& Book() { return book; }

signals:
    // What changed on the board, for what follows it beside the views (the score strip, the
    // hint): a move was played, a position was put in place, a game was set up.
    void MovePlayed(CCoordinates square);
    void PositionSet();
    void GameSetUp();

protected:
    // The suffix of this view's own appearance values ("GDI", "GL").
    virtual QString AppearanceSuffix() const = 0;

    void mouseReleaseEvent(QMouseEvent* event) override;
    // A square's name typed on the keyboard (a column letter, then a row digit) goes the way
    // of a click on it.
    void keyPressEvent(QKeyEvent* event) override;
    // A square chosen on the keyboard: what a left click on it does, except that while a layout
    // is edited a disc goes the right click's way (Black to White, White to empty).
    void KeyboardSquare(CCoordinates square);
    bool event(QEvent* event) override;
    // Tells a screen reader that the keyboard square moved.
    void KeyboardFocusMoved();
    // Tells a screen reader of the squares whose content changed.
    void SquaresChanged();
    // Shows a changed mark at this square; the default repaints the whole view.
    virtual void RedrawMark(CCoordinates /*square*/) { update(); }

    // Runs the flip frames: every turning square is drawn once per frame and takes its new
    // colour in the last one; a frame lasts at least the frame delay.
    void PlayFlipFrames();
    // Shows a turning square in the current frame (animFrame) at once.
    virtual void DrawTurningSquare(CCoordinates square) = 0;

    // Board and history live in the game state; the names stay for the views and callers.
    CGameState game;
    CBoard& board = game.Board();
    CMoveHistory& history = game.History();

    bool recordLocalMoves = false;
    COpeningBook book;
    bool humanPassed = true;
    bool showMoves = true;
    int lastLocalAction = ACTION_NONE;
    CCoordinates lastMove;
    bool undoArmed = false;
    CBoardOwner* owner = nullptr;
    int animFrame = 0;
    COLORREF colors[10] = {};

private:
    void MoveMark(CCoordinates& mark, CCoordinates square);
    bool TypeKey(const QString& text);

    int animFrames = 10;
    int animDelay = 50;
    bool showLastMove = true;
    CCoordinates markedMove;
    CCoordinates hintSquare;
    int typedColumn = 0;      // the column letter typed last, waiting for its digit
    CCoordinates typedSquare; // the square typed last
    QString announcement;
};
