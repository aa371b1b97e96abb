// Ported from material-color-utilities
// (https://github.com/material-foundation/material-color-utilities).
//
// Copyright 2021-2022 Google LLC
// Modifications copyright the Ambrel authors.
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

#include "ui/theme/hct_solver.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "ui/theme/viewing_conditions.h"

namespace ambrel {

namespace {

// Linear RGB (0..100) or a scaled cone response, depending on context.
struct Vec3 {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;

  double axis(int index) const { return index == 0 ? a : (index == 1 ? b : c); }
};

using Matrix3 = std::array<std::array<double, 3>, 3>;

// Linear RGB to cone responses scaled and discounted for the default viewing conditions,
// and its inverse.
constexpr Matrix3 kScaledDiscountFromLinrgb{{
    {0.001200833568784504, 0.002389694492170889, 0.0002795742885861124},
    {0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398},
    {0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076},
}};

constexpr Matrix3 kLinrgbFromScaledDiscount{{
    {1373.2198709594231, -1100.4251190754821, -7.278681089101213},
    {-271.815969077903, 559.6580465940733, -32.46047482791194},
    {1.9622899599665666, -57.173814538844006, 308.7233197812385},
}};

constexpr std::array<double, 3> kYFromLinrgb{0.2126, 0.7152, 0.0722};

// Linear values midway between neighbouring 8-bit sRGB channel values: where rounding to a
// channel value changes, so bisection can stop at channel precision.
constexpr std::array<double, 255> kCriticalPlanes{
    0.015176349177441876, 0.045529047532325624, 0.07588174588720938, 0.10623444424209313,
    0.13658714259697685,  0.16693984095186062,  0.19729253930674434, 0.2276452376616281,
    0.2579979360165119,   0.28835063437139563,  0.3188300904430532,  0.350925934958123,
    0.3848314933096426,   0.42057480301049466,  0.458183274052838,   0.4976837250274023,
    0.5391024159806381,   0.5824650784040898,   0.6277969426914107,  0.6751227633498623,
    0.7244668422128921,   0.775853049866786,    0.829304845476233,   0.8848452951698498,
    0.942497089126609,    1.0022825574869039,   1.0642236851973577,  1.1283421258858297,
    1.1946592148522128,   1.2631959812511864,   1.3339731595349034,  1.407011200216447,
    1.4823302800086415,   1.5599503113873272,   1.6398909516233677,  1.7221716113234105,
    1.8068114625156377,   1.8938294463134073,   1.9832442801866852,  2.075074464868551,
    2.1693382909216234,   2.2660538449872063,   2.36523901573795,    2.4669114995532007,
    2.5710888059345764,   2.6777882626779785,   2.7870270208169257,  2.898822059350997,
    3.0131901897720907,   3.1301480604002863,   3.2497121605402226,  3.3718988244681087,
    3.4967242352587946,   3.624204428461639,    3.754355295633311,   3.887192587735158,
    4.022731918402185,    4.160988767090289,    4.301978482107941,   4.445716283538092,
    4.592217266055746,    4.741496401646282,    4.893568542229298,   5.048448422192488,
    5.20615066083972,     5.3666897647573375,   5.5300801301023865,  5.696336044816294,
    5.865471690767354,    6.037501145825082,    6.212438385869475,   6.390297286737924,
    6.571091626112461,    6.7548350853498045,   6.941541251256611,   7.131223617812143,
    7.323895587840543,    7.5195704746346665,   7.7182615035334345,  7.919981813454504,
    8.124744458384042,    8.332562408825165,    8.543448553206703,   8.757415699253682,
    8.974476575321063,    9.194643831691977,    9.417930041841839,   9.644347703669503,
    9.873909240696694,    10.106627003236781,   10.342513269534024,  10.58158024687427,
    10.8238400726681,     11.069304815507364,   11.317986476196008,  11.569896988756009,
    11.825048221409341,   12.083451977536606,   12.345119996613247,  12.610063955123938,
    12.878295467455942,   13.149826086772048,   13.42466730586372,   13.702830557985108,
    13.984327217668513,   14.269168601521828,   14.55736596900856,   14.848930523210871,
    15.143873411576273,   15.44220572664832,    15.743938506781891,  16.04908273684337,
    16.35764934889634,    16.66964922287304,    16.985093187232053,  17.30399201960269,
    17.62635644741625,    17.95219714852476,    18.281524751807332,  18.614349837764564,
    18.95068293910138,    19.290534541298456,   19.633915083172692,  19.98083495742689,
    20.331304511189067,   20.685334046541502,   21.042933821039977,  21.404114048223256,
    21.76888489811322,    22.137256497705877,   22.50923893145328,   22.884842241736916,
    23.264076429332462,   23.6469514538663,     24.033477234264016,  24.42366364919083,
    24.817520537484558,   25.21505769858089,    25.61628489293138,   26.021211842414342,
    26.429848230738664,   26.842203703840827,   27.258287870275353,  27.678110301598522,
    28.10168053274597,    28.529008062403893,   28.96010235337422,   29.39497283293396,
    29.83362889318845,    30.276079891419332,   30.722335150426627,  31.172403958865512,
    31.62629557157785,    32.08401920991837,    32.54558406207592,   33.010999283389665,
    33.4802739966603,     33.953417292456834,   34.430438229418264,  34.911345834551085,
    35.39614910352207,    35.88485700094671,    36.37747846067349,   36.87402238606382,
    37.37449765026789,    37.87891309649659,    38.38727753828926,   38.89959975977785,
    39.41588851594697,    39.93615253289054,    40.460400508064545,  40.98864111053629,
    41.520882981230194,   42.05713473317016,    42.597404951718396,  43.141702194811224,
    43.6900349931913,     44.24241185063697,    44.798841244188324,  45.35933162437017,
    45.92389141541209,    46.49252901546552,    47.065252796817916,  47.64207110610409,
    48.22299226451468,    48.808024568002054,   49.3971762874833,    49.9904556690408,
    50.587870934119984,   51.189430279724725,   51.79514187861014,   52.40501387947288,
    53.0190544071392,     53.637271562750364,   54.259673423945976,  54.88626804504493,
    55.517063457223934,   56.15206766869424,    56.79128866487574,   57.43473440856916,
    58.08241284012621,    58.734331877617365,   59.39049941699807,   60.05092333227251,
    60.715611475655585,   61.38457167773311,    62.057811747619894,  62.7353394731159,
    63.417162620860914,   64.10328893648692,    64.79372614476921,   65.48848194977529,
    66.18756403501224,    66.89098006357258,    67.59873767827808,   68.31084450182222,
    69.02730813691093,    69.74813616640164,    70.47333615344107,   71.20291564160104,
    71.93688215501312,    72.67524319850172,    73.41800625771542,   74.16517879925733,
    74.9167682708136,     75.67278210128072,    76.43322770089146,   77.1981124613393,
    77.96744375590167,    78.74122893956174,    79.51947534912904,   80.30219030335869,
    81.08938110306934,    81.88105503125999,    82.67721935322541,   83.4778813166706,
    84.28304815182372,    85.09272707154808,    85.90692527145302,   86.72564993000343,
    87.54890820862819,    88.3767072518277,     89.2090541872801,    90.04595612594655,
    90.88742016217518,    91.73345337380438,    92.58406282226491,   93.43925555268066,
    94.29903859396902,    95.16341895893969,    96.03240364439274,   96.9059996312159,
    97.78421388448044,    98.6670533535366,     99.55452497210776,
};

Vec3 multiply(const Vec3& v, const Matrix3& m) {
  return Vec3{v.a * m[0][0] + v.b * m[0][1] + v.c * m[0][2],
              v.a * m[1][0] + v.b * m[1][1] + v.c * m[1][2],
              v.a * m[2][0] + v.b * m[2][1] + v.c * m[2][2]};
}

double sanitizeRadians(double angle) { return std::fmod(angle + kPi * 8.0, kPi * 2.0); }

double trueDelinearized(double linear) {
  const double normalized = linear / 100.0;
  const double encoded = normalized <= 0.0031308 ? normalized * 12.92
                                                 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  return encoded * 255.0;
}

double chromaticAdaptation(double component) {
  const double af = std::pow(std::fabs(component), 0.42);
  return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
  const double magnitude = std::fabs(adapted);
  const double base = std::fmax(0.0, 27.13 * magnitude / (400.0 - magnitude));
  return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// CAM16 hue of a linear RGB colour, in radians.
double hueOf(const Vec3& linrgb) {
  const Vec3 scaled = multiply(linrgb, kScaledDiscountFromLinrgb);
  const double rA = chromaticAdaptation(scaled.a);
  const double gA = chromaticAdaptation(scaled.b);
  const double bA = chromaticAdaptation(scaled.c);
  const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
  const double b = (rA + gA - 2.0 * bA) / 9.0;
  return std::atan2(b, a);
}

bool areInCyclicOrder(double a, double b, double c) {
  return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

Vec3 lerpPoint(const Vec3& source, double t, const Vec3& target) {
  return Vec3{source.a + (target.a - source.a) * t, source.b + (target.b - source.b) * t,
              source.c + (target.c - source.c) * t};
}

// Point of segment source-target whose coordinate on `axis` equals `coordinate`.
Vec3 setCoordinate(const Vec3& source, double coordinate, const Vec3& target, int axis) {
  const double t = (coordinate - source.axis(axis)) / (target.axis(axis) - source.axis(axis));
  return lerpPoint(source, t, target);
}

bool isBounded(double x) { return 0.0 <= x && x <= 100.0; }

// The nth (0..11) candidate vertex of the polygon where the plane of luminance y cuts the RGB
// cube; a negative first coordinate marks a candidate outside the cube.
Vec3 nthVertex(double y, int n) {
  const double kR = kYFromLinrgb[0];
  const double kG = kYFromLinrgb[1];
  const double kB = kYFromLinrgb[2];
  const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
  const double coordB = n % 2 == 0 ? 0.0 : 100.0;
  const Vec3 none{-1.0, -1.0, -1.0};
  if (n < 4) {
    const double r = (y - coordA * kG - coordB * kB) / kR;
    return isBounded(r) ? Vec3{r, coordA, coordB} : none;
  }
  if (n < 8) {
    const double g = (y - coordB * kR - coordA * kB) / kG;
    return isBounded(g) ? Vec3{coordB, g, coordA} : none;
  }
  const double b = (y - coordA * kR - coordB * kG) / kB;
  return isBounded(b) ? Vec3{coordA, coordB, b} : none;
}

// The edge of that polygon whose ends enclose the target hue.
std::array<Vec3, 2> bisectToSegment(double y, double targetHue) {
  Vec3 left{-1.0, -1.0, -1.0};
  Vec3 right = left;
  double leftHue = 0.0;
  double rightHue = 0.0;
  bool initialized = false;
  bool uncut = true;
  for (int n = 0; n < 12; ++n) {
    const Vec3 mid = nthVertex(y, n);
    if (mid.a < 0.0) {
      continue;
    }
    const double midHue = hueOf(mid);
    if (!initialized) {
      left = mid;
      right = mid;
      leftHue = midHue;
      rightHue = midHue;
      initialized = true;
      continue;
    }
    if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
      uncut = false;
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rightHue = midHue;
      } else {
        left = mid;
        leftHue = midHue;
      }
    }
  }
  return {left, right};
}

int criticalPlaneBelow(double x) { return static_cast<int>(std::floor(x - 0.5)); }
int criticalPlaneAbove(double x) { return static_cast<int>(std::ceil(x - 0.5)); }

// The most chromatic colour of luminance y and the target hue: a point on the cube's surface.
Vec3 bisectToLimit(double y, double targetHue) {
  auto [left, right] = bisectToSegment(y, targetHue);
  double leftHue = hueOf(left);
  for (int axis = 0; axis < 3; ++axis) {
    if (left.axis(axis) == right.axis(axis)) {
      continue;
    }
    int lPlane = -1;
    int rPlane = 255;
    if (left.axis(axis) < right.axis(axis)) {
      lPlane = criticalPlaneBelow(trueDelinearized(left.axis(axis)));
      rPlane = criticalPlaneAbove(trueDelinearized(right.axis(axis)));
    } else {
      lPlane = criticalPlaneAbove(trueDelinearized(left.axis(axis)));
      rPlane = criticalPlaneBelow(trueDelinearized(right.axis(axis)));
    }
    for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
      const int mPlane = static_cast<int>(std::floor((lPlane + rPlane) / 2.0));
      const double midPlaneCoordinate = kCriticalPlanes[static_cast<std::size_t>(mPlane)];
      const Vec3 mid = setCoordinate(left, midPlaneCoordinate, right, axis);
      const double midHue = hueOf(mid);
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rPlane = mPlane;
      } else {
        left = mid;
        leftHue = midHue;
        lPlane = mPlane;
      }
    }
  }
  return Vec3{(left.a + right.a) / 2.0, (left.b + right.b) / 2.0, (left.c + right.c) / 2.0};
}

// Newton iteration on CAM16 lightness J for an in-gamut answer; 0 when there is none.
Argb findResultByJ(double hueRadians, double chroma, double y) {
  double j = std::sqrt(y) * 11.0;
  const ViewingConditions& vc = defaultViewingConditions();
  const double tInnerCoeff = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
  const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
  const double hSin = std::sin(hueRadians);
  const double hCos = std::cos(hueRadians);
  for (int round = 0; round < 5; ++round) {
    const double jNormalized = j / 100.0;
    const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
    const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
    const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
    const double p2 = ac / vc.nbb;
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
    const Vec3 scaled{inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
                      inverseChromaticAdaptation(bA)};
    const Vec3 linrgb = multiply(scaled, kLinrgbFromScaledDiscount);
    if (linrgb.a < 0.0 || linrgb.b < 0.0 || linrgb.c < 0.0) {
      return 0;
    }
    const double fnj =
        kYFromLinrgb[0] * linrgb.a + kYFromLinrgb[1] * linrgb.b + kYFromLinrgb[2] * linrgb.c;
    if (fnj <= 0.0) {
      return 0;
    }
    if (round == 4 || std::fabs(fnj - y) < 0.002) {
      if (linrgb.a > 100.01 || linrgb.b > 100.01 || linrgb.c > 100.01) {
        return 0;
      }
      return argbFromLinearRgb(linrgb.a, linrgb.b, linrgb.c);
    }
    // 2 * fn(j) / j approximates the derivative fn'(j).
    j = j - (fnj - y) * j / (2.0 * fnj);
  }
  return 0;
}

}  // namespace

Argb solveToArgb(double hueDegrees, double chroma, double lstar) {
  if (chroma < 0.0001 || lstar < 0.0001 || lstar > 99.9999) {
    return argbFromLstar(lstar);
  }
  const double hueRadians = sanitizeDegrees(hueDegrees) / 180.0 * kPi;
  const double y = yFromLstar(lstar);
  if (const Argb exact = findResultByJ(hueRadians, chroma, y); exact != 0) {
    return exact;
  }
  const Vec3 linrgb = bisectToLimit(y, hueRadians);
  return argbFromLinearRgb(linrgb.a, linrgb.b, linrgb.c);
}

}  // namespace ambrel
