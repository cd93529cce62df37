// A stand-in: see UnityCG.cginc.

float4 _LightColor0;
