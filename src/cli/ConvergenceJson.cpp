#include "cli/ConvergenceJson.h"

namespace orvelta::cli {

namespace {

// {"law": "algebraic" | "geometric" | "none", "exponent": p of k^−p (the algebraic fit, also
// beside a geometric law), "rho": ρ of ρ^−k or null, "first", "last": the indices fitted}.
nlohmann::ordered_json DecayJson(const TDecayFit& fit) {
  nlohmann::ordered_json out;
  switch (fit.Kind) {
    case TDecayKind::None:
      out["law"] = "none";
      out["exponent"] = nullptr;
      out["rho"] = nullptr;
      return out;
    case TDecayKind::Algebraic:
      out["law"] = "algebraic";
      break;
    case TDecayKind::Geometric:
      out["law"] = "geometric";
      break;
  }
  out["exponent"] = fit.Exponent + 0.0;  // −0 + 0 = +0: a flat curve's exponent prints as 0
  out["rho"] = fit.Kind == TDecayKind::Geometric ? nlohmann::ordered_json(fit.Rate) : nullptr;
  out["first"] = fit.First;
  out["last"] = fit.Last;
  return out;
}

}  // namespace

nlohmann::ordered_json ConvergenceJson(const TConvergence& c) {
  nlohmann::ordered_json out;
  out["max_error"] = c.Curve.MaxError;  // [n − 1] for n = 1 … N
  out["l2_error"] = c.Curve.L2Error;
  out["coefficients"] = DecayJson(c.Coefficients);         // of |c_k|·‖φ_k‖
  out["raw_coefficients"] = DecayJson(c.RawCoefficients);  // of |c_k|
  out["max_error_decay"] = DecayJson(c.MaxErrorFit);
  out["l2_error_decay"] = DecayJson(c.L2ErrorFit);
  out["floor"] = c.Floor;
  out["last_nonzero"] = c.LastNonzero;
  out["diagnosis"] = c.Diagnosis;
  return out;
}

}  // namespace orvelta::cli
