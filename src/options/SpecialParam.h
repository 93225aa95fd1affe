// CSpecialParam: the parameters of the special main charts. The program's one set
// (CProgramObject<CSpecialParam>) is made by the application context beside the cost
// distribution's; the charts that read it add its fields.
#pragma once

class CSpecialParam {};
