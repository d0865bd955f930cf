// Every resource, command and control id, shared by the resource script and the C++. Plain
// defines of plain numbers, so that windres reads them too; no platform header here.
#pragma once

// Resources.
#define IDR_MAIN_MENU 30000
#define IDR_ACCELERATORS 4000
#define IDI_KELVAR 30001
#define IDD_NEW_PUZZLE 1000
#define IDD_ABOUT 2000
#define IDD_MOUSE_AND_KEYBOARD 3000
#define IDD_ENTER_PUZZLE_CODE 6000
#define IDR_HELP_TEXT 3000
#define IDR_HELP_TEXT_GERMAN 3010
#define IDR_HELP_TEXT_FRENCH 3011

// The board's bitmap strips, the About dialog's banner, and the pencil-mark strips.
#define IDB_PLAIN_DIGITS 1000
#define IDB_ACTIVE_DIGITS 1001
#define IDB_LOCKED_DIGITS 1002
#define IDB_LOCKED_ACTIVE_DIGITS 1003
#define IDB_SUM_DIGITS 1004
#define IDB_ERROR_SUM_DIGITS 1005
#define IDB_CELL_BACKGROUNDS 1006
#define IDB_RED_DIGITS 1007
#define IDB_RED_ACTIVE_DIGITS 1008
#define IDB_RED_LOCKED_DIGITS 1009
#define IDB_RED_LOCKED_ACTIVE_DIGITS 1010
#define IDB_BANNER 1011
#define IDB_MARK_DIGITS 1012
#define IDB_ACTIVE_MARK_DIGITS 1013
// The strips of the active cell's fields; built into the programs beside the resources, as are the
// sets of the larger cells, each at these numbers + 100 x k (150 % from 1100 to 400 % from 1400).
#define IDB_HIGHLIGHT_DIGITS 1014
#define IDB_HIGHLIGHT_LOCKED_DIGITS 1015
#define IDB_HIGHLIGHT_RED_DIGITS 1016
#define IDB_HIGHLIGHT_RED_LOCKED_DIGITS 1017
#define IDB_HIGHLIGHT_MARK_DIGITS 1018
#define IDB_HIGHLIGHT_BACKGROUND 1019

// The cell backgrounds of the player's help, built in as the highlight's, each strip by the cell's state
// as the plain ones: a
// hint's proving cells, a hint's decided cells, and the check's cue on a wrong entry. 1023 to 1029
// are kept for more of them.
#define IDB_HINT_PROOF_CELLS 1020
#define IDB_HINT_DECIDED_CELLS 1021
#define IDB_CHECK_CUE_CELLS 1022

// The error marks drawn hatched as well as red, built in as the highlight's: the three wrong clue
// backgrounds (the row's sum, the column's, both), then the wrong sums' digits at each of their four
// places, since the hatching runs on behind each place differently.
#define IDB_HATCHED_CLUE_CELLS 1030
#define IDB_HATCHED_HORZ_TENS 1031
#define IDB_HATCHED_HORZ_ONES 1032
#define IDB_HATCHED_VERT_TENS 1033
#define IDB_HATCHED_VERT_ONES 1034

// Game menu.
#define IDM_NEW 100
#define IDM_OPEN 101
#define IDM_SAVE 102
#define IDM_SAVE_AS 103
#define IDM_EXIT 104
#define IDM_NEW_FROM_TEMPLATE 105
#define IDM_SAVE_TEMPLATE 106
#define IDM_FILL_AGAIN 107
#define IDM_UNDO 108
#define IDM_REDO 109
#define IDM_CONTINUE_LAST_GAME 110
#define IDM_RESTART_PUZZLE 111
#define IDM_PRINT 112
#define IDM_COPY_PUZZLE_CODE 113
#define IDM_ENTER_PUZZLE_CODE 114
#define IDM_DAILY_PUZZLE 115
#define IDM_COPY_LINK 116 // the page's only

// Help menu.
#define IDM_ABOUT 200
#define IDM_MOUSE_AND_KEYBOARD 201

// Cell menu: Lock, then the values 1..9 at 2002..2010, Clear, and the three answers.
#define IDM_LOCK 2001
#define IDM_VALUE_1 2002
#define IDM_VALUE_2 2003
#define IDM_VALUE_3 2004
#define IDM_VALUE_4 2005
#define IDM_VALUE_5 2006
#define IDM_VALUE_6 2007
#define IDM_VALUE_7 2008
#define IDM_VALUE_8 2009
#define IDM_VALUE_9 2010
#define IDM_CLEAR 2011
#define IDM_SHOW_CELL 2012
#define IDM_SHOW_HORIZONTAL 2013
#define IDM_SHOW_VERTICAL 2014

// Cell menu, Marks: Clear, then the marks 1..9 at 2016..2024, and the marks of every cell.
#define IDM_CLEAR_MARKS 2015
#define IDM_MARK_1 2016
#define IDM_MARK_2 2017
#define IDM_MARK_3 2018
#define IDM_MARK_4 2019
#define IDM_MARK_5 2020
#define IDM_MARK_6 2021
#define IDM_MARK_7 2022
#define IDM_MARK_8 2023
#define IDM_MARK_9 2024
#define IDM_FILL_IN_ALL_MARKS 2025
#define IDM_CLEAR_ALL_MARKS 2026

// Cell menu, the player's help.
#define IDM_HINT 2027
#define IDM_CHECK_ENTRIES 2028

// Settings menu.
#define IDM_TRACK_MOUSE 5001
#define IDM_AUTO_LOCK 5002
#define IDM_SHOW_COMBINATIONS 5003
// The Zoom submenu: the sizes are radio items from 100 % to 400 %, in the cell sets' order.
#define IDM_ZOOM_IN 5004
#define IDM_ZOOM_OUT 5005
#define IDM_ZOOM_100 5006
#define IDM_ZOOM_150 5007
#define IDM_ZOOM_200 5008
#define IDM_ZOOM_300 5009
#define IDM_ZOOM_400 5010
#define IDM_FIT_TO_WINDOW 5011
#define IDM_CONTINUE_AT_START 5013
#define IDM_HIGHLIGHT_FIELDS 5012
#define IDM_ERROR_MARKS_WITHOUT_COLOUR 5016
#define IDM_SHOW_CLOCK 5014
// The page's alone: the number pad beside the board.
#define IDM_NUMBER_PAD 5015
// The page's language: its own choice from the browser's languages, or one chosen.
#define IDM_LANGUAGE_AUTOMATIC 5020
#define IDM_LANGUAGE_ENGLISH 5021
#define IDM_LANGUAGE_GERMAN 5022
#define IDM_LANGUAGE_FRENCH 5023

// New-puzzle dialog: each trackbar's value label has the trackbar's id + 1.
#define IDC_RATIO 1001
#define IDC_RATIO_VALUE 1002
#define IDC_MIN_FIELD_SIZE 1003
#define IDC_MIN_FIELD_SIZE_VALUE 1004
#define IDC_MAX_FIELD_SIZE 1005
#define IDC_MAX_FIELD_SIZE_VALUE 1006
#define IDC_ROW_COUNT 1007
#define IDC_ROW_COUNT_VALUE 1008
#define IDC_COLUMN_COUNT 1009
#define IDC_COLUMN_COUNT_VALUE 1010
#define IDC_PROGRESS 1011
#define IDC_NO_LAKES 1012
// The difficulty trackbar (0 Any to 4 Hard) and the label that names its level.
#define IDC_DIFFICULTY 1013
#define IDC_DIFFICULTY_VALUE 1014
// Layouts the same under a half turn.
#define IDC_SYMMETRIC 1015
#define IDC_USE_TEMPLATE 105

// The Print command's choices, before the system's print dialog, and its texts.
#define IDD_PRINT 6200
#define IDC_PRINT_ENTRIES 6201
#define IDC_PRINT_SOLUTION 6202
#define IDS_PRINT_TITLE 6210
#define IDS_PRINT_SOLUTION 6211
#define IDS_PRINT_FAILED 6212

// Mouse and Keyboard dialog.
#define IDC_HELP_TEXT 3001

// Enter Puzzle Code dialog.
#define IDC_PUZZLE_CODE 6001

// Strings beside the menus' help lines.
#define IDS_NO_PUZZLE_FITS_SETTINGS 6001
// The status texts of Check Entries.
#define IDS_EVERY_ENTRY_RIGHT 6010
#define IDS_ONE_ENTRY_WRONG 6011
#define IDS_ENTRIES_WRONG 6012
