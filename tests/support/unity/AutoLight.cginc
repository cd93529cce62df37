// A stand-in: see UnityCG.cginc.

float unitySampleShadow(float4 at)
{
    return at.z;
}
