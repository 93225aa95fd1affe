// The program's own logo that the main charts show in their plot's top-right corner: the picture
// the shell loads from "selflogo.bmp" in the program's folder at start-up. Null (the start) draws
// nothing; the caller keeps the bitmap alive while it is set. User-interface thread.
#pragma once

class CBitmap;

const CBitmap* GetChartLogo();
void SetChartLogo(const CBitmap* pLogo);
