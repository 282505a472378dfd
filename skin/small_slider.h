// The narrow vertical slider of the equalizer bands ("SmallSlider"): a light-grey track, an
// optional mark line and a square thumb picture from the program's pictures, minimum at the top.
// It answers the trackbar's message numbers TBM_GETPOS, TBM_GETRANGEMIN, TBM_GETRANGEMAX,
// TBM_SETTIC (sets the mark), TBM_SETPOS and TBM_SETRANGE; a user change (keys or pen) sends the
// parent WM_VSCROLL with MAKEWPARAM(TB_THUMBPOSITION, position) and the control in lParam, while
// setting the position or range by message sends nothing.
#pragma once

// Registers the class and loads the thumb picture at the current screen's scale. Idempotent;
// true once the class exists.
bool InstallSmallSlider();
// Frees the shared thumb picture; sliders made afterwards draw no thumb until the next install.
void ReleaseSmallSlider();
